#pragma once
#include <QtGlobal>

namespace platform::forms {

// A source of time in milliseconds that only goes forwards; tests give their own.
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 milliseconds() const = 0;
};

// The system's monotonic clock (not the time of day, which can jump).
Clock &steadyClock();

} // namespace platform::forms
