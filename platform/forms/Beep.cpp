/*
 * Sounds the system beep, unless a test hook is set, in which case the hook is called instead. The
 * hook lives in a function-local static.
 */
#include "platform/forms/Beep.h"

#include <QApplication>

namespace platform::forms {

namespace {
BeepHook &hook()
{
    static BeepHook h;
    return h;
}
} // namespace

void MessageBeep()
{
    if (hook()) {
        hook()();
        return;
    }
    QApplication::beep();
}

void setBeepHook(BeepHook h) { hook() = std::move(h); }

} // namespace platform::forms
