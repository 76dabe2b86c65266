/*
 * Fills the bar's background with a named colour, and gives its buttons icons from an image list,
 * each chosen by the button's ImageIndex property.
 */
#include "platform/forms/TToolBar.h"

#include "platform/forms/Colors.h"
#include "platform/forms/TImageList.h"

#include <QToolButton>
#include <QVariant>

namespace platform::forms {

TToolBar::TToolBar(QWidget *parent) : QWidget(parent) {}

void TToolBar::setImageList(TImageList *list)
{
    // Only direct children are visited, and any button without ImageIndex keeps its icon.
    for (QToolButton *b : findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
        const QVariant index = b->property("ImageIndex");
        if (index.isValid())
            b->setIcon(QIcon(list->pixmap(index.toInt())));
    }
}

void TToolBar::setColor(const QString &name)
{
    color_ = name;
    QPalette p = palette();
    p.setColor(QPalette::Window, colorFromName(name));
    setPalette(p);
    // A plain QWidget paints its Window role only with auto-fill on, so without this the colour
    // would not show.
    setAutoFillBackground(true);
}

} // namespace platform::forms
