/*
 * Paints a label's text with an offset shadow and cycles its text colour on a timer. Setters store
 * their value and repaint; the ones that change the shadow also refit, because extraSize() adds
 * the depth to the text's room. The timer flips lit_, and currentTextColor() picks the colour from
 * the blink mode and lit_ for the base paintText.
 */
#include "platform/forms/TDRLabel.h"

#include "platform/forms/Colors.h"

#include <QPainter>

namespace platform::forms {

TDRLabel::TDRLabel(QWidget *parent) : TLabel(parent)
{
    // The timer stays stopped until setBlink() picks a mode other than blNone.
    blinkTimer_.setInterval(300);
    connect(&blinkTimer_, &QTimer::timeout, this, [this] {
        lit_ = !lit_;
        update();
    });
}

void TDRLabel::setShadowColor(const QString &c)
{
    shadowColor_ = c;
    update();
}

void TDRLabel::setHiColor(const QString &c)
{
    hiColor_ = c;
    update();
}

void TDRLabel::setLoColor(const QString &c)
{
    loColor_ = c;
    update();
}

void TDRLabel::setCtl3D(bool on)
{
    ctl3D_ = on;
    fit();
    update();
}

void TDRLabel::setDeep(int pixels)
{
    deep_ = pixels;
    fit();
    update();
}

void TDRLabel::setBlink(BlinkMode mode)
{
    blink_ = mode;
    // Each new mode starts on its "on" half.
    lit_ = true;
    if (mode == blNone)
        blinkTimer_.stop();
    else
        blinkTimer_.start();
    update();
}

QColor TDRLabel::currentTextColor() const
{
    switch (blink_) {
    case blBlink:
        // The "off" half draws the text in the label's own colour, so it vanishes into its
        // background.
        return lit_ ? TLabel::currentTextColor() : ownColor();
    case blHiLo:
        return colorFromName(lit_ ? hiColor_ : loColor_);
    case blNone:
        break;
    }
    return TLabel::currentTextColor();
}

QSize TDRLabel::extraSize() const
{
    // With ctl3D and deep 2 the label grows 2 pixels each way, room for the shadow drawn at +2,+2.
    const int shadow = ctl3D_ ? deep_ : 0;
    return QSize(shadow, shadow);
}

void TDRLabel::paintText(QPainter &p)
{
    if (ctl3D_ && deep_ > 0) {
        p.setPen(colorFromName(shadowColor_));
        // The shadow is drawn first so the text paints over it.
        p.drawText(textOrigin() + QPoint(deep_, deep_), text());
    }
    TLabel::paintText(p);
}

} // namespace platform::forms
