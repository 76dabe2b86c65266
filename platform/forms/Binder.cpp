/*
 * Wires a window definition's event properties to the form's slots at run time. bindEvents walks
 * the form's descendants and reads each dynamic property named "On" followed by an upper-case
 * letter. It finds the slot of that name through the form's meta-object and attaches a Binding,
 * which either receives a component signal or filters the component's mouse events. Every handler
 * call goes through call, which runs QMetaObject::metacall inside runGuarded, so an escaping
 * exception becomes an error box. Each Binding is a child of its component and is destroyed with
 * it.
 */
#include "platform/forms/Binder.h"

#include "platform/forms/Dialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QtMath>

namespace platform::forms {

namespace {

QString componentName(const QObject *o)
{
    // An unnamed object is reported by its class name, for example "QTimer".
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

[[noreturn]] void fail(const QObject *form, const QObject *component, const QString &event,
                       const QString &handler, const QString &why)
{
    // The message reads form: component.event = handler: reason, for example "TForm1:
    // BitBtn1.OnClick = BitBtn1Click: the form has no such handler".
    throw BindError(QStringLiteral("%1: %2.%3 = %4: %5")
                        .arg(componentName(form), componentName(component), event, handler, why)
                        .toStdString());
}

// An index of -1 means no handler was found. takesMouse tells call whether to pass a MouseData.
struct Handler {
    int index = -1;
    bool takesMouse = false;
};

// The form's slot (or invokable method) of that name, with no parameter or with the mouse data.
Handler findHandler(const QObject *form, const QByteArray &name, bool mouseAllowed)
{
    // A no-parameter method returns at once. A MouseData overload is only remembered, so a
    // no-parameter one found later still wins. Signals and constructors are skipped.
    const QMetaObject *mo = form->metaObject();
    Handler found;
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.name() != name || m.methodType() == QMetaMethod::Signal
            || m.methodType() == QMetaMethod::Constructor)
            continue;
        if (m.parameterCount() == 0)
            return {i, false};
        if (mouseAllowed && m.parameterCount() == 1
            && m.parameterMetaType(0) == QMetaType::fromType<MouseData>())
            found = {i, true};
    }
    return found;
}

bool hasMethodNamed(const QObject *form, const QByteArray &name)
{
    // Only picks the wording of the error: the name exists but with unfitting parameters, or it
    // does not exist at all.
    const QMetaObject *mo = form->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i)
        if (mo->method(i).name() == name)
            return true;
    return false;
}

void call(QObject *form, int index, const MouseData *mouse)
{
    runGuarded([&] {
        // Slot 0 of the array is the return value (none here) and slot 1 points at the first
        // argument. It is null, and unread, for a no-parameter handler. The const_cast is there
        // because metacall takes void pointers.
        void *args[] = {nullptr, const_cast<MouseData *>(mouse)};
        QMetaObject::metacall(form, QMetaObject::InvokeMetaMethod, index, args);
    });
}

} // namespace

// One binding: fires the form's handler from a signal of the component or from its mouse events.
// It is a child of the component, so it goes away with it.
class Binding : public QObject {
    Q_OBJECT
public:
    Binding(QObject *component, QObject *form, Handler handler, QList<QEvent::Type> mouseEvents = {})
        : QObject(component), form_(form), handler_(handler), mouseEvents_(std::move(mouseEvents))
    {
        // Only mouse bindings filter events; signal bindings are connected by bindEvents after
        // construction.
        if (!mouseEvents_.isEmpty())
            component->installEventFilter(this);
    }

public slots:
    void fire()
    {
        // A signal carries no mouse data, so a handler that takes one gets a default MouseData: no
        // button and position (0, 0).
        MouseData none;
        call(form_, handler_.index, handler_.takesMouse ? &none : nullptr);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter is installed only on the parent, and the type list keeps out, for example, a
        // press when only moves are bound.
        if (watched == parent() && mouseEvents_.contains(event->type())) {
            const auto *e = static_cast<QMouseEvent *>(event);
            MouseData m;
            m.button = e->button();
            m.buttons = e->buttons();
            m.modifiers = e->modifiers();
            m.x = qFloor(e->position().x());
            // Positions are floored, so 10.7 gives 10 and -0.5 gives -1.
            m.y = qFloor(e->position().y());
            m.globalPos = e->globalPosition().toPoint();
            call(form_, handler_.index, handler_.takesMouse ? &m : nullptr);
        }
        // Always returns false, so the component still receives the event.
        return false;
    }

private:
    QObject *form_;
    Handler handler_;
    QList<QEvent::Type> mouseEvents_;
};

void runGuarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        ShowErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        // Anything thrown that is not a std::exception has no message, so a fixed text is shown
        // instead.
        ShowErrorBox(QStringLiteral("Erreur inattendue"));
    }
}

void invokeHandler(QObject *form, const QString &handler)
{
    // Mouse data is not allowed here, and the form is named as both the form and the component in
    // the error.
    const Handler h = findHandler(form, handler.toUtf8(), false);
    if (h.index < 0)
        fail(form, form, QStringLiteral("OnCreate"), handler, QStringLiteral("the form has no such handler"));
    call(form, h.index, nullptr);
}

void bindEvents(QObject *form)
{
    // findChildren searches recursively. Its list is taken once, so the Binding children created
    // below are not visited.
    const QList<QObject *> components = form->findChildren<QObject *>();
    for (QObject *c : components) {
        for (const QByteArray &property : c->dynamicPropertyNames()) {
            // "OnClick" passes, while "Onclick" and a bare "On" are skipped.
            if (property.size() < 3 || !property.startsWith("On") || !QChar(property[2]).isUpper())
                continue;
            const QString event = QString::fromLatin1(property);
            const QString handlerName = c->property(property).toString();
            // The mouse flag decides both whether a MouseData parameter is accepted and which
            // branch wires the binding.
            const bool mouse = event == "OnMouseDown" || event == "OnMouseMove" || event == "OnMouseUp";
            const Handler h = findHandler(form, handlerName.toUtf8(), mouse);
            if (h.index < 0)
                fail(form, c, event, handlerName,
                     hasMethodNamed(form, handlerName.toUtf8())
                         ? QStringLiteral("the handler's parameters do not fit the event")
                         : QStringLiteral("the form has no such handler"));

            auto *widget = qobject_cast<QWidget *>(c);
            if (mouse) {
                if (!widget)
                    fail(form, c, event, handlerName, QStringLiteral("only a control has mouse events"));
                QList<QEvent::Type> types;
                // A double click's second press arrives as MouseButtonDblClick, so it is listed
                // here to reach OnMouseDown too.
                if (event == "OnMouseDown")
                    types = {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick};
                else if (event == "OnMouseUp")
                    types = {QEvent::MouseButtonRelease};
                else {
                    types = {QEvent::MouseMove};
                    widget->setMouseTracking(true); // moves without a button are events too
                }
                new Binding(c, form, h, types);
            } else if (event == "OnClick") {
                auto *b = new Binding(c, form, h);
                // QCheckBox is also a QAbstractButton, so it must be tested first to get toggled
                // instead of clicked.
                if (auto *box = qobject_cast<QCheckBox *>(c))
                    QObject::connect(box, &QCheckBox::toggled, b, &Binding::fire); // a tick set by the program counts too
                else if (auto *button = qobject_cast<QAbstractButton *>(c))
                    QObject::connect(button, &QAbstractButton::clicked, b, &Binding::fire);
                else if (c->metaObject()->indexOfSignal("clicked()") >= 0)
                    QObject::connect(c, SIGNAL(clicked()), b, SLOT(fire()));
                else {
                    // The binding is deleted before the throw, so no unconnected binding is left
                    // under the component.
                    delete b;
                    fail(form, c, event, handlerName, QStringLiteral("the component has no click"));
                }
            } else if (event == "OnChange") {
                auto *combo = qobject_cast<QComboBox *>(c);
                if (!combo)
                    fail(form, c, event, handlerName, QStringLiteral("the component has no change event"));
                auto *b = new Binding(c, form, h);
                // activated and textEdited fire only for user actions; the edit connection exists
                // only for an editable combo.
                QObject::connect(combo, &QComboBox::activated, b, &Binding::fire);
                if (combo->lineEdit())
                    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, b, &Binding::fire);
            } else if (event == "OnTimer") {
                auto *timer = qobject_cast<QTimer *>(c);
                if (!timer)
                    fail(form, c, event, handlerName, QStringLiteral("the component is no timer"));
                // The binding is a child of the timer, so it goes away with the timer.
                QObject::connect(timer, &QTimer::timeout, new Binding(c, form, h), &Binding::fire);
            } else {
                fail(form, c, event, handlerName, QStringLiteral("no such event"));
            }
        }
    }
}

} // namespace platform::forms

#include "Binder.moc"
