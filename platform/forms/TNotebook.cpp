/*
 * Switches stacked pages by index or by caption, a page's caption being its windowTitle.
 */
#include "platform/forms/TNotebook.h"

namespace platform::forms {

TNotebook::TNotebook(QWidget *parent) : QStackedWidget(parent) {}

void TNotebook::setPageIndex(int index)
{
    // An index out of range, including -1 for an unknown caption, changes nothing.
    if (index >= 0 && index < count())
        setCurrentIndex(index);
}

QString TNotebook::activePage() const
{
    const QWidget *page = currentWidget();
    return page ? page->windowTitle() : QString();
}

void TNotebook::setActivePage(const QString &caption)
{
    // With duplicate captions the first page bearing it is shown.
    setPageIndex(pageCaptions().indexOf(caption));
}

QStringList TNotebook::pageCaptions() const
{
    QStringList captions;
    for (int i = 0; i < count(); ++i)
        captions << widget(i)->windowTitle();
    return captions;
}

} // namespace platform::forms
