/*
 * Qt Test cases for the form binder. BinderForm hands each case's definition to TForm::create,
 * which builds the components, connects every event property such as "OnClick" on the form or a
 * component to the form slot named in the property, and then runs OnCreate. The slots only log
 * their names in calls, keep the last mouse data or throw, so each case reads back which handlers
 * ran and in what order. Other cases check the BindError raised for a binding that can't be made,
 * and that an exception escaping a handler becomes one error box while the window keeps working.
 */
#include "platform/forms/Binder.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/TDRLabel.h"
#include "platform/forms/TEzRgnBtn.h"
#include "platform/forms/TForm.h"
#include "platform/forms/TImage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

using namespace platform::forms;

// A window whose components and bindings are given by each test, as a definition would.
class BinderForm : public TForm {
    Q_OBJECT
public:
    // The lambda captures define by reference, which holds only while create runs during this
    // constructor.
    explicit BinderForm(std::function<void(QWidget *)> define) { create([&] { define(this); }); }

    // Handler names in call order; cases compare it whole, so each handler adds exactly one entry.
    QStringList calls;
    MouseData lastMouse;
    // Makes the next ButtonClick throw once; the flag is cleared before the throw, so later clicks
    // return normally.
    bool throwNext = false;

public slots:
    void FormCreate() { calls << QStringLiteral("FormCreate"); }
    void FailingCreate()
    {
        calls << QStringLiteral("FailingCreate");
        // Thrown from OnCreate after the name is logged; failingCreationHandlerStillMakesTheWindow
        // expects one error box and a working window.
        throw std::runtime_error("Création impossible");
    }
    void ButtonClick()
    {
        calls << QStringLiteral("ButtonClick");
        if (throwNext) {
            throwNext = false;
            throw std::runtime_error("Lecture au-delà de la fin de fichier");
        }
    }
    void Tick() { calls << QStringLiteral("Tick"); }
    void Changed() { calls << QStringLiteral("Changed"); }
    // Mouse handlers receive MouseData, which the binder fills for OnMouseDown and OnMouseMove.
    void Down(const platform::forms::MouseData &m)
    {
        calls << QStringLiteral("Down");
        lastMouse = m;
    }
    void Moved(const platform::forms::MouseData &m)
    {
        calls << QStringLiteral("Moved");
        lastMouse = m;
    }
    // Takes no MouseData, so a mouse event can also bind to a handler without parameters.
    void Up() { calls << QStringLiteral("Up"); }
    // Takes a parameter that no event supplies, to provoke the parameters-do-not-fit error.
    void TakesAnInt(int) {}
};

// The component is owned by form through its Qt parent. Each binding becomes a dynamic property
// named after the event and holding the handler name as a QString, e.g. {"OnClick", "ButtonClick"}
// sets property OnClick to "ButtonClick".
template <class T> T *component(QWidget *form, const char *name, std::initializer_list<std::pair<const char *, const char *>> bindings = {})
{
    auto *c = new T(form);
    c->setObjectName(QLatin1String(name));
    for (auto [event, handler] : bindings)
        c->setProperty(event, QString::fromLatin1(handler));
    return c;
}

class TestFormBinder : public QObject {
    Q_OBJECT
private slots:
    // Removes any box hook; the hooks set here capture local lists by reference.
    void cleanup() { setBoxHook({}); }

    void creationRunsOnCreateAfterBinding()
    {
        BinderForm form([](QWidget *f) {
            f->setObjectName(QStringLiteral("Form1"));
            f->setProperty("OnCreate", QStringLiteral("FormCreate"));
            component<QPushButton>(f, "Button1", {{"OnClick", "ButtonClick"}});
        });
        // OnCreate has run exactly once, before any event.
        QCOMPARE(form.calls, QStringList{QStringLiteral("FormCreate")});
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
        QCOMPARE(form.calls.last(), QStringLiteral("ButtonClick"));
    }

    void eachEventKindReachesItsHandler()
    {
        BinderForm form([](QWidget *f) {
            component<TEzRgnBtn>(f, "EzRgnBtn1", {{"OnClick", "ButtonClick"}})->resize(40, 20);
            component<TDRLabel>(f, "DRLabel1", {{"OnClick", "ButtonClick"}})->setText(QStringLiteral("Fichier"));
            component<QCheckBox>(f, "CheckBox1", {{"OnClick", "ButtonClick"}});
            auto *combo = component<QComboBox>(f, "ComboBox1", {{"OnChange", "Changed"}});
            combo->setEditable(true);
            combo->addItems({QStringLiteral("Histoire"), QStringLiteral("Biologie")});
            auto *timer = new QTimer(f);
            timer->setObjectName(QStringLiteral("Timer"));
            timer->setProperty("OnTimer", QStringLiteral("Tick"));
            auto *image = component<TImage>(f, "Image1", {{"OnMouseDown", "Down"}, {"OnMouseMove", "Moved"}, {"OnMouseUp", "Up"}});
            image->setGeometry(0, 40, 100, 100);
        });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QTest::mouseClick(form.findChild<QWidget *>(QStringLiteral("EzRgnBtn1")), Qt::LeftButton);
        QTest::mouseClick(form.findChild<QWidget *>(QStringLiteral("DRLabel1")), Qt::LeftButton);
        // A left click on TEzRgnBtn and on TDRLabel both reach their OnClick binding.
        QCOMPARE(form.calls, QStringList({QStringLiteral("ButtonClick"), QStringLiteral("ButtonClick")}));

        // A check box's click is its toggle, also when the program sets the tick.
        form.calls.clear();
        form.findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(true);
        QCOMPARE(form.calls, QStringList{QStringLiteral("ButtonClick")});

        // A combo box changes for the user only, not when the program writes its text.
        form.calls.clear();
        auto *combo = form.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
        combo->setEditText(QStringLiteral("QCM"));
        QVERIFY(form.calls.isEmpty());
        // Typing into the editable line is a user change and fires OnChange once.
        QTest::keyClick(combo->lineEdit(), Qt::Key_A);
        QCOMPARE(form.calls, QStringList{QStringLiteral("Changed")});

        form.calls.clear();
        // A 1 ms interval; QTRY_VERIFY keeps processing events until the tick is logged or its
        // timeout passes.
        form.findChild<QTimer *>(QStringLiteral("Timer"))->start(1);
        QTRY_VERIFY(form.calls.contains(QStringLiteral("Tick")));
        form.findChild<QTimer *>(QStringLiteral("Timer"))->stop();

        form.calls.clear();
        auto *image = form.findChild<QWidget *>(QStringLiteral("Image1"));
        // The position is image-local; MouseData carries it as x and y, plus the global position.
        QTest::mousePress(image, Qt::RightButton, Qt::ShiftModifier, QPoint(7, 9));
        QCOMPARE(form.calls, QStringList{QStringLiteral("Down")});
        QCOMPARE(form.lastMouse.button, Qt::RightButton);
        QCOMPARE(form.lastMouse.modifiers, Qt::ShiftModifier);
        QCOMPARE(QPoint(form.lastMouse.x, form.lastMouse.y), QPoint(7, 9));
        QCOMPARE(form.lastMouse.globalPos, image->mapToGlobal(QPoint(7, 9)));
        QTest::mouseMove(image, QPoint(20, 30));
        QCOMPARE(form.calls.last(), QStringLiteral("Moved"));
        // During a move the pressed buttons are in buttons, a flag set, not in button.
        QVERIFY(form.lastMouse.buttons & Qt::RightButton);
        QCOMPARE(QPoint(form.lastMouse.x, form.lastMouse.y), QPoint(20, 30));
        QTest::mouseRelease(image, Qt::RightButton, {}, QPoint(20, 30));
        QCOMPARE(form.calls.last(), QStringLiteral("Up"));
    }

    void badBindingsFailLoudly_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("message");
        // Messages read "form name: component.event = handler: reason".
        QTest::newRow("no such handler") << "OnClick" << "Button2Click"
                                         << "Form1: EzRgnBtn1.OnClick = Button2Click: the form has no such handler";
        QTest::newRow("parameters do not fit") << "OnClick" << "TakesAnInt"
                                               << "Form1: EzRgnBtn1.OnClick = TakesAnInt: the handler's parameters do not fit the event";
        QTest::newRow("mouse data for a click") << "OnClick" << "Down"
                                                << "Form1: EzRgnBtn1.OnClick = Down: the handler's parameters do not fit the event";
        QTest::newRow("no such event") << "OnDblClick" << "ButtonClick"
                                       << "Form1: EzRgnBtn1.OnDblClick = ButtonClick: no such event";
        // A TEzRgnBtn has no change event, which is reported apart from an unknown event name.
        QTest::newRow("change of a button") << "OnChange" << "Changed"
                                            << "Form1: EzRgnBtn1.OnChange = Changed: the component has no change event";
        // OnCreate is accepted only on the form, so on a component it is an unknown event.
        QTest::newRow("creation of a component") << "OnCreate" << "FormCreate"
                                                 << "Form1: EzRgnBtn1.OnCreate = FormCreate: no such event";
    }
    void badBindingsFailLoudly()
    {
        QFETCH(QString, event);
        QFETCH(QString, handler);
        QFETCH(QString, message);
        // The BindError must escape the constructor; a binding that was quietly made reaches
        // QFAIL.
        try {
            BinderForm form([&](QWidget *f) {
                f->setObjectName(QStringLiteral("Form1"));
                auto *b = component<TEzRgnBtn>(f, "EzRgnBtn1");
                b->setProperty(event.toLatin1(), handler);
            });
            QFAIL("the binding was made");
        } catch (const BindError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
    }

    void missingCreationHandlerFailsLoudly()
    {
        QVERIFY_THROWS_EXCEPTION(BindError, BinderForm([](QWidget *f) { f->setProperty("OnCreate", QStringLiteral("Nowhere")); }));
    }

    void escapingExceptionShowsTheErrorBoxAndTheProgramGoesOn()
    {
        QStringList boxes;
        setBoxHook([&](BoxKind kind, const QString &, const QString &text) {
            QCOMPARE(kind, BoxKind::Error);
            boxes << text;
        });
        BinderForm form([](QWidget *f) { component<QPushButton>(f, "Button1", {{"OnClick", "ButtonClick"}}); });
        auto *button = form.findChild<QPushButton *>(QStringLiteral("Button1"));
        form.throwNext = true;
        QTest::mouseClick(button, Qt::LeftButton);
        // The handler's message arrives with a full stop added: "…fichier" becomes "…fichier.".
        QCOMPARE(boxes, QStringList{QStringLiteral("Lecture au-delà de la fin de fichier.")});
        // The program goes on: the next click reaches the handler, which returns normally since
        // throwNext was cleared.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(form.calls, QStringList({QStringLiteral("ButtonClick"), QStringLiteral("ButtonClick")}));
        QCOMPARE(boxes.size(), 1);
    }

    void failingCreationHandlerStillMakesTheWindow()
    {
        QStringList boxes;
        setBoxHook([&](BoxKind, const QString &, const QString &text) { boxes << text; });
        BinderForm form([](QWidget *f) {
            f->setProperty("OnCreate", QStringLiteral("FailingCreate"));
            component<QPushButton>(f, "Button1", {{"OnClick", "ButtonClick"}});
        });
        // The exception from OnCreate is shown as one box, again with a full stop added, and the
        // constructor still returns.
        QCOMPARE(boxes, QStringList{QStringLiteral("Création impossible.")});
        // Bindings made before OnCreate ran still work.
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
        QCOMPARE(form.calls.last(), QStringLiteral("ButtonClick"));
    }
};

QTEST_MAIN(TestFormBinder)
#include "TestFormBinder.moc"
