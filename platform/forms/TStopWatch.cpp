/*
 * Measures milliseconds from the given Clock: Start marks start_, Stop adds the running span to
 * accumulated_, and Elapsed adds the open span while running.
 */
#include "platform/forms/TStopWatch.h"

namespace platform::forms {

TStopWatch::TStopWatch(const QString &name, QObject *parent, Clock &clock) : QObject(parent), clock_(&clock)
{
    setObjectName(name);
}

void TStopWatch::Start()
{
    if (running_)
        return;
    running_ = true;
    start_ = clock_->milliseconds();
}

void TStopWatch::Stop()
{
    if (!running_)
        return;
    // With start_ 1000, now 1400 and accumulated_ 0 this gives 400; a later Start at 2000 and
    // Elapsed at 2100 gives 500.
    elapsed_ = clock_->milliseconds() - start_ + accumulated_;
    accumulated_ = elapsed_;
    running_ = false;
}

void TStopWatch::Reset()
{
    accumulated_ = 0;
    elapsed_ = 0;
    start_ = clock_->milliseconds();
}

qint64 TStopWatch::Elapsed()
{
    if (running_)
        elapsed_ = clock_->milliseconds() - start_ + accumulated_;
    return elapsed_;
}

} // namespace platform::forms
