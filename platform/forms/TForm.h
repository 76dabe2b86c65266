#pragma once
#include <QWidget>
#include <functional>

namespace platform::forms {

// A window built from its definition (a Designer .ui file compiled by uic). The derived class
// creates its non-visual components, then calls create() with its setupUi:
//
//   TFormX::TFormX() : ui(new Ui::TFormX)
//   {
//       FormX = this;                     // global reference, set before the creation handler
//       Timer = new QTimer(this); ...     // non-visual components, named and bound like the rest
//       create([this] { ui->setupUi(this); });
//   }
//
// Definition settings read from dynamic properties of the .ui:
//   on the form:        BorderStyle ("bsNone": no frame), Left and Top (screen place), OnCreate
//   on any widget:      FontHeight (character height in pixels, applied to its font; it comes
//                       after the widget's font, as Designer writes dynamic properties last)
//   on a TToolBar:      its `images` property names the TImageList member of the form
//   on any component:   OnXxx event bindings (see Binder.h)
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget *parent = nullptr);

protected:
    // Runs setupUi, applies the definition's settings, binds the events (BindError when one
    // cannot be bound), then runs the OnCreate handler inside the guard: an exception that
    // escapes it shows the error box and the window is made all the same.
    void create(const std::function<void()> &setupUi);
};

} // namespace platform::forms
