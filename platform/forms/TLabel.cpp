#include "platform/forms/TLabel.h"

#include "platform/forms/Colors.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform::forms {

namespace {
int fittingHeld = 0;
}

TLabel::TLabel(QWidget *parent) : TGraphicControl(parent) {}

void TLabel::holdFitting(bool hold)
{
    fittingHeld += hold ? 1 : -1;
}

// The substitutes of the definitions' fonts draw beyond their rounded metrics: accents above the
// ascent, descenders below the descent, a column past the advance. Their unrounded ink counts.
namespace {
QRect inkRoom(const QFont &font, const QString &text)
{
    const QFontMetricsF fm(font);
    const QRectF ink = fm.boundingRect(text);
    const qreal top = std::min(-fm.ascent(), ink.top()), bottom = std::max(fm.descent(), ink.bottom());
    const qreal left = std::min<qreal>(0, ink.left()), right = std::max(fm.horizontalAdvance(text), ink.right());
    // anti-aliasing inks the pixel that a fractional edge falls into
    const QPoint topLeft(int(std::floor(left)), int(std::floor(top)));
    const QPoint bottomRight(int(std::ceil(right)) + 1, int(std::ceil(bottom)) + 1);
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}
} // namespace

// Measured once for each text and font, not at every paint: blinking labels and the clock
// repaint all the time.
const QRect &TLabel::room() const
{
    if (!room_)
        room_ = inkRoom(font(), text_);
    return *room_;
}

QPoint TLabel::textOrigin() const
{
    return -room().topLeft();
}

void TLabel::fitToText()
{
    resize(room().size() + extraSize());
}

void TLabel::setText(const QString &text)
{
    text_ = text;
    room_.reset();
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
    p.drawText(textOrigin(), text_);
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
    if (e->type() == QEvent::FontChange) {
        room_.reset();
        fit();
    }
    TGraphicControl::changeEvent(e);
}

} // namespace platform::forms
