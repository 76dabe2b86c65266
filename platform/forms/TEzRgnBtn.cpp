#include "platform/forms/TEzRgnBtn.h"

#include "platform/forms/Pictures.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform::forms {

TEzRgnBtn::TEzRgnBtn(QWidget *parent) : QWidget(parent) {}

void TEzRgnBtn::setPicture(State s, const QString &name)
{
    names_[s] = name;
    pictures_[s] = QPixmap();
    decoded_[s] = false;
    refresh();
}

TEzRgnBtn::State TEzRgnBtn::state() const
{
    if (!isEnabled())
        return Disabled;
    if (down_ && downInside_)
        return Pressed;
    if (hover_)
        return Hover;
    return Idle;
}

const QPixmap &TEzRgnBtn::picture(State s) const
{
    if (!decoded_[s]) {
        decoded_[s] = true;
        if (!names_[s].isEmpty())
            pictures_[s] = QPixmap::fromImage(readPicture(names_[s]));
    }
    return pictures_[s];
}

const QPixmap &TEzRgnBtn::shown() const
{
    const QPixmap &p = picture(state());
    return p.isNull() ? picture(Idle) : p;
}

void TEzRgnBtn::refresh()
{
    const QPixmap &p = shown();
    if (!p.isNull() && p.size() != size())
        resize(p.size());
    update();
}

void TEzRgnBtn::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, shown());
}

void TEzRgnBtn::enterEvent(QEnterEvent *e)
{
    hover_ = true;
    refresh();
    QWidget::enterEvent(e);
}

void TEzRgnBtn::leaveEvent(QEvent *e)
{
    hover_ = false;
    refresh();
    QWidget::leaveEvent(e);
}

void TEzRgnBtn::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    if (e->button() != Qt::LeftButton)
        return;
    down_ = true;
    downInside_ = true;
    refresh();
}

void TEzRgnBtn::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
    if (!down_)
        return;
    const bool inside = rect().contains(e->position().toPoint());
    if (inside != downInside_) {
        downInside_ = inside;
        refresh();
    }
}

void TEzRgnBtn::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (e->button() != Qt::LeftButton || !down_)
        return;
    const bool click = rect().contains(e->position().toPoint());
    down_ = false;
    downInside_ = false;
    refresh();
    if (click)
        emit clicked();
}

void TEzRgnBtn::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::EnabledChange)
        refresh();
    QWidget::changeEvent(e);
}

} // namespace platform::forms
