#include "platform/forms/Ticks.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>

namespace platform::forms {

namespace {
class SystemTicks : public TickSource {
public:
    quint32 ticks() const override
    {
        const auto since = std::chrono::steady_clock::now().time_since_epoch();
        // Keeping the low 32 bits is the wrap.
        return quint32(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
    }
};

TickSource *&current()
{
    static TickSource *source = nullptr;
    return source;
}
} // namespace

TickSource &systemTicks()
{
    static SystemTicks source;
    return source;
}

void setTickSource(TickSource *source) { current() = source; }

quint32 GetTickCount()
{
    return current() ? current()->ticks() : systemTicks().ticks();
}

void ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitForMessages(int maxMs)
{
    // The alarm is itself a message: it ends the sleep when nothing else comes first.
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    alarm.start(qMax(0, maxMs));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace platform::forms
