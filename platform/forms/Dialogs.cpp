/*
 * Shows the program's message and error boxes, or hands them to a test hook. Both captions come
 * from the program file's name. ShowErrorBox completes the sentence, and both kinds of box go
 * through show.
 */
#include "platform/forms/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace platform::forms {

namespace {
BoxHook &hook()
{
    static BoxHook h;
    return h;
}

void show(BoxKind kind, const QString &text)
{
    const QString caption = applicationTitle();
    if (hook()) {
        hook()(kind, caption, text);
        return;
    }
    QMessageBox box(kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, caption,
                    text, QMessageBox::Ok);
    box.exec();
}
} // namespace

QString titleFromProgramPath(const QString &programPath)
{
    // Backslashes become slashes so that Windows-style paths split as well. completeBaseName keeps
    // everything before the last dot, so "C:\APP\MY.TOOL.EXE" gives "MY.TOOL" and then "My.tool".
    QString name = QFileInfo(QString(programPath).replace('\\', '/')).completeBaseName();
    if (name.isEmpty())
        return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString applicationTitle()
{
    return titleFromProgramPath(QCoreApplication::applicationFilePath());
}

void setBoxHook(BoxHook h) { hook() = std::move(h); }

void ShowMessage(const QString &text) { show(BoxKind::Message, text); }

void ShowErrorBox(const QString &message)
{
    QString text = message;
    // "Disk full" becomes "Disk full.", and an empty message becomes ".".
    if (!text.endsWith('.'))
        text += '.';
    show(BoxKind::Error, text);
}

} // namespace platform::forms
