/*
 * Paints the group box itself instead of leaving it to the style: an etched frame, then the
 * caption over a patch of the parent's background.
 */
#include "platform/forms/TGroupBox.h"

#include <QPainter>

namespace platform::forms {

TGroupBox::TGroupBox(QWidget *parent) : QGroupBox(parent) {}

int TGroupBox::frameTop() const
{
    // Half the font height, so the line meets the caption's middle: a 13-pixel font gives 6.
    return fontMetrics().height() / 2;
}

void TGroupBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The -1s keep the outlines inside the widget, since drawRect with a one-pixel pen covers one
    // pixel more than the rectangle.
    const QRect frame = rect().adjusted(0, frameTop(), -1, -1);
    // Etched: a light rectangle one pixel lower-right under a dark one.
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(frame.adjusted(1, 1, 0, 0));
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    if (title().isEmpty())
        return;
    const QFontMetrics fm = fontMetrics();
    const QRect caption(8, 0, fm.horizontalAdvance(title()), fm.height());
    const QWidget *parent = parentWidget();
    // The patch hides the frame's top line behind the caption.
    p.fillRect(caption, parent ? parent->palette().color(parent->backgroundRole()) : palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

} // namespace platform::forms
