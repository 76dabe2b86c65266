/*
 * Accepts every press and release so none reaches the parent, and emits clicked() when a left
 * press ends in a left release inside it.
 */
#include "platform/forms/TGraphicControl.h"

#include <QMouseEvent>

namespace platform::forms {

TGraphicControl::TGraphicControl(QWidget *parent) : QWidget(parent) {}

void TGraphicControl::mousePressEvent(QMouseEvent *e)
{
    // Any other button clears a pending left press.
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click)
        emit clicked();
}

} // namespace platform::forms
