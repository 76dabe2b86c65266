#pragma once
#include <QtGlobal>

namespace platform::forms {

// The system tick counter: milliseconds of a monotonic clock as an unsigned 32-bit number, which
// wraps to 0 after 2^32 ms (about 49.7 days). Durations are (later - earlier) in the same type.
class TickSource {
public:
    virtual ~TickSource() = default;
    virtual quint32 ticks() const = 0;
};

// The monotonic clock of the system.
TickSource &systemTicks();

// Seam for tests: the source GetTickCount() reads; nullptr brings back the system's.
void setTickSource(TickSource *source);
quint32 GetTickCount();

// Processes every pending window message (paints, timers, input of all windows).
void ProcessMessages();

// Sleeps until a window message arrives or `maxMs` milliseconds pass, whichever comes first,
// and processes what arrived. No time is spent spinning.
void WaitForMessages(int maxMs);

} // namespace platform::forms
