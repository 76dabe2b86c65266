/*
 * Provides the process-wide steady clock: one SteadyClock, created on first use, that counts
 * milliseconds from then with QElapsedTimer.
 */
#include "platform/forms/Clock.h"

#include <QElapsedTimer>

namespace platform::forms {

namespace {
class SteadyClock : public Clock {
public:
    SteadyClock() { timer_.start(); }
    qint64 milliseconds() const override { return timer_.elapsed(); }

private:
    QElapsedTimer timer_;
};
} // namespace

Clock &steadyClock()
{
    static SteadyClock clock;
    return clock;
}

} // namespace platform::forms
