#pragma once
#include <QPoint>
#include <Qt>

class QWidget;

namespace platform::forms {

// Moves a window with the mouse, as a drag of its caption would, from a press of `button` at
// pressGlobalPos until that button is released. The window system's own move serves the left
// button only: it ends on a left release whatever button began it. The other buttons, and the
// left one when the window system refuses (no window manager), make the window follow the mouse
// itself.
void beginWindowDrag(QWidget *window, Qt::MouseButton button, const QPoint &pressGlobalPos);

} // namespace platform::forms
