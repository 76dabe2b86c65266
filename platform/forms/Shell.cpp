/*
 * Opens a file with the program the desktop associates with it. The name is made absolute against
 * the current folder, turned into a file URL, and given to QDesktopServices, unless a test hook
 * takes it.
 */
#include "platform/forms/Shell.h"

#include <QDesktopServices>
#include <QDir>

namespace platform::forms {

namespace {
ShellHook &hook()
{
    static ShellHook h;
    return h;
}
} // namespace

bool ShellOpen(const QString &fileName)
{
    const QUrl url = QUrl::fromLocalFile(QDir::current().absoluteFilePath(fileName));
    if (hook())
        return hook()(url);
    return QDesktopServices::openUrl(url);
}

void setShellHook(ShellHook h) { hook() = std::move(h); }

} // namespace platform::forms
