#pragma once
#include "platform/forms/Clock.h"

#include <QObject>

namespace platform::forms {

// A stopwatch that keeps what it has counted while stopped: Start goes on from it, only Reset
// brings it back to zero. Reset leaves a running watch running (it counts on from zero).
class TStopWatch : public QObject {
    Q_OBJECT
public:
    explicit TStopWatch(const QString &name, QObject *parent, Clock &clock = steadyClock());

    void Start();
    void Stop();
    void Reset();
    // Milliseconds counted so far.
    qint64 Elapsed();

    bool running() const { return running_; }
    // The clock it reads "now" from (the system's monotonic clock unless a test gives one).
    void setClock(Clock &clock) { clock_ = &clock; }

private:
    Clock *clock_;
    bool running_ = false;
    qint64 accumulated_ = 0;
    qint64 start_ = 0;
    qint64 elapsed_ = 0;
};

} // namespace platform::forms
