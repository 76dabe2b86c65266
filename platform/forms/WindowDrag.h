#pragma once
#include <QPoint>

class QWidget;

namespace platform::forms {

// Moves a window with the mouse, as a drag of its caption would, from a press at pressGlobalPos
// until the button is released: the window system's own move first; when it refuses (no window
// manager), the window follows the mouse itself.
void beginWindowDrag(QWidget *window, const QPoint &pressGlobalPos);

} // namespace platform::forms
