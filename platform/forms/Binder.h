#pragma once
#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <stdexcept>

class QObject;

namespace platform::forms {

// What a mouse handler learns of the event: the button pressed or released (none for a move),
// the buttons and modifier keys held, and the position in the component and on the screen.
struct MouseData {
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    int x = 0;
    int y = 0;
    QPoint globalPos;
};

// A window definition names a handler that the window does not have, an event that the
// component cannot raise, or a handler whose parameters do not fit the event.
class BindError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Connects every event binding of the form's components: each dynamic property "OnXxx" of a
// descendant of the form (widgets and non-visual child objects alike) names a slot of the form.
// A slot takes no argument, or, for OnMouseDown / OnMouseMove / OnMouseUp, one
// `const platform::forms::MouseData &`. Events:
//   OnClick      clicked() of our controls and of buttons; toggled(bool) of check and radio boxes
//   OnChange     a combo box's edit or list choice made by the user (not a change by the program)
//   OnTimer      timeout() of a QTimer
//   OnMouseDown  a press (or the second press of a double click) of any button
//   OnMouseMove  a move, with or without a button held
//   OnMouseUp    a release
// The form's own OnCreate is run by TForm, not here. Throws BindError naming the component,
// the event and the handler when a binding cannot be made.
void bindEvents(QObject *form);

// Runs an event handler. An exception that escapes it never reaches the toolkit: its message
// goes to the error box and the program goes on.
void runGuarded(const std::function<void()> &handler);

// Invokes the form's no-argument slot `handler` inside the guard; BindError when it has none.
void invokeHandler(QObject *form, const QString &handler);

} // namespace platform::forms
