#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QTranslator>
#include <QWidget>

namespace platform::forms {

// The program's application object, over the QApplication that main() makes: the toolkit's own
// texts in French, the program icon, the windows created at start-up and the message loop.
// Errors escaping event handlers are shown by the handlers' guard (Binder.h), captioned with
// applicationTitle(), and the program goes on.
class TApplication {
public:
    explicit TApplication(const QString &iconName);
    ~TApplication(); // destroys the windows, the last created first
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    // Creates a window (its creation handler runs in its constructor). The first one created
    // is the main window.
    template <class T> T *CreateForm()
    {
        T *form = new T;
        adopt(form);
        return form;
    }

    QWidget *MainForm() const { return forms_.isEmpty() ? nullptr : forms_.first().data(); }

    // Shows the main window (only it) and runs the message loop until it is closed; closing it
    // ends the program, whatever other windows are shown.
    int Run();

private:
    void adopt(QWidget *form);

    QTranslator translator_;
    QList<QPointer<QWidget>> forms_;
};

} // namespace platform::forms
