#include "platform/forms/TDRLabel.h"

#include "platform/forms/Colors.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform::forms {

TDRLabel::TDRLabel(QWidget *parent) : QWidget(parent)
{
    blinkTimer_.setInterval(300);
    connect(&blinkTimer_, &QTimer::timeout, this, [this] {
        lit_ = !lit_;
        update();
    });
    fit();
}

void TDRLabel::setText(const QString &text)
{
    text_ = text;
    fit();
    update();
}

void TDRLabel::setFontColor(const QString &c)
{
    fontColor_ = c;
    update();
}

void TDRLabel::setShadowColor(const QString &c)
{
    shadowColor_ = c;
    update();
}

void TDRLabel::setColor(const QString &c)
{
    color_ = c;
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

void TDRLabel::setTransparent(bool on)
{
    transparent_ = on;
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
    lit_ = true;
    if (mode == blNone)
        blinkTimer_.stop();
    else
        blinkTimer_.start();
    update();
}

QColor TDRLabel::ownColor() const
{
    const QColor own = colorFromName(color_);
    if (own.isValid())
        return own;
    const QWidget *p = parentWidget();
    return p ? p->palette().color(p->backgroundRole()) : palette().color(QPalette::Window);
}

QColor TDRLabel::currentTextColor() const
{
    switch (blink_) {
    case blBlink:
        return lit_ ? colorFromName(fontColor_) : ownColor();
    case blHiLo:
        return colorFromName(lit_ ? hiColor_ : loColor_);
    case blNone:
        break;
    }
    return colorFromName(fontColor_);
}

void TDRLabel::fit()
{
    const QFontMetrics fm(font());
    const int shadow = ctl3D_ ? deep_ : 0;
    resize(fm.horizontalAdvance(text_) + shadow, fm.height());
}

void TDRLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!transparent_)
        p.fillRect(rect(), ownColor());
    p.setFont(font());
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    if (ctl3D_ && deep_ > 0) {
        p.setPen(colorFromName(shadowColor_));
        p.drawText(rect().translated(deep_, deep_), flags, text_);
    }
    p.setPen(currentTextColor());
    p.drawText(rect(), flags, text_);
}

void TDRLabel::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange)
        fit();
    QWidget::changeEvent(e);
}

void TDRLabel::mousePressEvent(QMouseEvent *e)
{
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void TDRLabel::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click)
        emit clicked();
}

} // namespace platform::forms
