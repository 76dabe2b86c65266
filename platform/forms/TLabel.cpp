#include "platform/forms/TLabel.h"

#include "platform/forms/Colors.h"

#include <QEvent>
#include <QPainter>

namespace platform::forms {

namespace {
int fittingHeld = 0;
}

TLabel::TLabel(QWidget *parent) : TGraphicControl(parent) {}

void TLabel::holdFitting(bool hold)
{
    fittingHeld += hold ? 1 : -1;
}

void TLabel::fitToText()
{
    const QFontMetrics fm(font());
    resize(QSize(fm.horizontalAdvance(text_), fm.height()) + extraSize());
}

void TLabel::setText(const QString &text)
{
    text_ = text;
    fit();
    update();
}

void TLabel::setFontColor(const QString &c)
{
    fontColor_ = c;
    update();
}

void TLabel::setColor(const QString &c)
{
    color_ = c;
    update();
}

void TLabel::setTransparent(bool on)
{
    transparent_ = on;
    update();
}

QColor TLabel::ownColor() const
{
    const QColor own = colorFromName(color_);
    if (own.isValid())
        return own;
    const QWidget *p = parentWidget();
    return p ? p->palette().color(p->backgroundRole()) : palette().color(QPalette::Window);
}

QColor TLabel::currentTextColor() const
{
    return colorFromName(fontColor_);
}

void TLabel::fit()
{
    if (!fittingHeld)
        fitToText();
}

void TLabel::paintText(QPainter &p)
{
    p.setPen(currentTextColor());
    p.drawText(rect(), textFlags, text_);
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!transparent_)
        p.fillRect(rect(), ownColor());
    p.setFont(font());
    paintText(p);
}

void TLabel::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange)
        fit();
    TGraphicControl::changeEvent(e);
}

} // namespace platform::forms
