/*
 * Shows one of four pictures chosen from the pointer, press and enabled state, and emits clicked()
 * on a left release over the button. The events set hover_, down_ and downInside_, and each one
 * that may change the state calls refresh(), which resizes the widget to the picture now shown and
 * repaints. state() reads the flags with disabled taking precedence.
 */
#include "platform/forms/TEzRgnBtn.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform::forms {

TEzRgnBtn::TEzRgnBtn(QWidget *parent) : QWidget(parent) {}

void TEzRgnBtn::setPicture(State s, const QString &name)
{
    names_[s] = name;
    // An empty name stores a null picture, which shown() replaces with the idle one.
    pictures_[s] = name.isEmpty() ? LazyPicture() : LazyPicture(name);
    refresh();
}

TEzRgnBtn::State TEzRgnBtn::state() const
{
    if (!isEnabled())
        return Disabled;
    // Pressed only while the pointer stays over it; dragged off, it shows hover or idle.
    if (down_ && downInside_)
        return Pressed;
    if (hover_)
        return Hover;
    return Idle;
}

const LazyPicture &TEzRgnBtn::shown() const
{
    const LazyPicture &p = pictures_[state()];
    // Any state without a picture shows the idle picture.
    return p.isNull() ? pictures_[Idle] : p;
}

void TEzRgnBtn::refresh()
{
    const LazyPicture &p = shown();
    // A null idle picture leaves the size as it is.
    if (!p.isNull() && p.size() != size())
        resize(p.size());
    update();
}

void TEzRgnBtn::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, shown().image());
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
    // Accepted whatever the button, so no press reaches the parent.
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
    // Repaints only when the pointer crosses the edge, not on every move.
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
    // Decided before the flags are cleared; a release outside the button cancels the click.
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
