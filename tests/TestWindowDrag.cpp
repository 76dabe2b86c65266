#include "XServer.h"

#include "quiz_player/Unit3.h"
#include "quiz_player/UnitFenetreMessage.h"
#include "quiz_player/UnitProjecteurImages.h"
#include "quiz_player/UnitTalvero.h"

#include <QMouseEvent>
#include <QtTest>
#include <memory>

// The four draggable windows dragged with the real pointer, so that the window manager (when
// one runs) takes part as it does for a user. The test command runs this once without a window
// manager and once under openbox; TEST_WINDOW_MANAGER names the one expected.

namespace {

// The mouse events that reached the program, wherever they went in it.
class MouseLog : public QObject {
public:
    MouseLog() { qApp->installEventFilter(this); }
    bool saw(QEvent::Type type, Qt::MouseButton button, QPoint global) const
    {
        for (const Seen &s : seen_)
            if (s.type == type && s.button == button && s.global == global)
                return true;
        return false;
    }
    QString describe() const
    {
        QStringList out;
        for (const Seen &s : seen_)
            out << QStringLiteral("%1/%2@%3,%4").arg(int(s.type)).arg(int(s.button)).arg(s.global.x()).arg(s.global.y());
        return out.join(' ');
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const auto t = event->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseMove) {
            const auto *e = static_cast<QMouseEvent *>(event);
            seen_.append({t, e->button(), e->globalPosition().toPoint()});
        }
        return false;
    }

private:
    struct Seen {
        QEvent::Type type;
        Qt::MouseButton button;
        QPoint global;
    };
    QList<Seen> seen_;
};

struct Window {
    const char *name;
    QPoint place; // where the window's definition puts it
    QPoint rest; // a point of the picture, where the pointer goes after the drag
    QPoint step; // the drag's movement, away from the screen's edges, which hold a window
};

const Window windows[] = {
    {"FormQCM", {12, 49}, {400, 300}, {130, 90}},
    {"FormFenetreMessage", {1, 180}, {150, 150}, {120, 70}},
    {"Form3", {303, 165}, {60, 150}, {-120, 70}},
    {"FormProjImages", {49, 109}, {300, 300}, {30, 70}},
};

} // namespace

class TestWindowDrag : public QObject {
    Q_OBJECT

    std::unique_ptr<TFormQCM> quiz;
    std::unique_ptr<TFormProjImages> images;
    std::unique_ptr<TFormFenetreMessage> feedback;
    std::unique_ptr<TForm3> notice;

    QWidget *window(const QString &name) const
    {
        for (QWidget *w : {static_cast<QWidget *>(quiz.get()), static_cast<QWidget *>(images.get()),
                           static_cast<QWidget *>(feedback.get()), static_cast<QWidget *>(notice.get())})
            if (w->objectName() == name)
                return w;
        qFatal("no window %s", qPrintable(name));
    }

private slots:
    void initTestCase()
    {
        const QString expected = qEnvironmentVariable("TEST_WINDOW_MANAGER");
        if (!expected.isEmpty())
            QCOMPARE(xserver::windowManagerName().toLower(), expected.toLower());
        qInfo("window manager: %s", qPrintable(xserver::windowManagerName().isEmpty() ? QStringLiteral("none")
                                                                                       : xserver::windowManagerName()));
        // In the program's order: the feedback window reaches the quiz window as it is made.
        quiz = std::make_unique<TFormQCM>();
        images = std::make_unique<TFormProjImages>();
        feedback = std::make_unique<TFormFenetreMessage>();
        notice = std::make_unique<TForm3>();
    }
    void cleanupTestCase()
    {
        notice.reset();
        feedback.reset();
        images.reset();
        quiz.reset();
    }

    // Every button pressed on the picture moves the window by the mouse's movement until it is
    // released; a press on a label or a button over the picture moves nothing.
    void dragging_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moves");
        struct Spot {
            const char *window, *on;
            QPoint at;
        };
        const Spot pictures[] = {{"FormQCM", "Image1", {600, 20}},
                                 {"FormFenetreMessage", "Image1", {200, 10}},
                                 {"Form3", "Image1", {20, 200}},
                                 {"FormProjImages", "Image1", {420, 10}}};
        const Spot others[] = {{"FormQCM", "DRLabel3", {5, 5}},
                               {"FormQCM", "EzRgnBtn1", {10, 10}},
                               {"FormFenetreMessage", "Label1", {5, 5}},
                               {"FormFenetreMessage", "EzRgnBtn1", {19, 19}},
                               {"Form3", "DRLabel1", {5, 5}},
                               {"FormProjImages", "DRLabel1", {10, 6}},
                               {"FormProjImages", "EzRgnBtn1", {19, 19}}};
        const std::pair<Qt::MouseButton, const char *> buttons[] = {
            {Qt::LeftButton, "left"}, {Qt::RightButton, "right"}, {Qt::MiddleButton, "middle"}};
        for (const Window &w : windows) {
            for (const Spot &s : pictures)
                if (qstrcmp(s.window, w.name) == 0)
                    for (auto [b, name] : buttons)
                        QTest::addRow("%s, %s on the picture", s.window, name) << s.window << s.on << s.at << int(b) << true;
            for (const Spot &s : others)
                if (qstrcmp(s.window, w.name) == 0)
                    for (auto [b, name] : buttons)
                        QTest::addRow("%s, %s on %s", s.window, name, s.on) << s.window << s.on << s.at << int(b) << false;
        }
    }
    void dragging()
    {
        QFETCH(QString, window);
        QFETCH(QString, on);
        QFETCH(QPoint, at);
        QFETCH(int, button);
        QFETCH(bool, moves);
        const Window &w = *std::find_if(std::begin(windows), std::end(windows),
                                        [&](const Window &x) { return window == QLatin1String(x.name); });
        QWidget *form = this->window(window);
        auto *target = form->findChild<QWidget *>(on);
        QVERIFY(target);
        // Only this window shows, at its place, and the toolkit knows where it is.
        for (const Window &other : windows)
            if (&other != &w)
                this->window(QLatin1String(other.name))->hide();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->move(w.place);
        const auto x = xcb_window_t(form->winId());
        const auto onScreen = [x] { return xserver::geometryOnScreen(x).topLeft(); };
        QTRY_COMPARE(onScreen(), w.place);
        QTRY_COMPARE(form->pos(), w.place);
        const QPoint start = w.place;
        const QPoint press = start + target->mapTo(form, at);
        const auto b = Qt::MouseButton(button);

        MouseLog log;
        xserver::Pointer pointer;
        pointer.moveTo(press);
        QTRY_VERIFY2(log.saw(QEvent::MouseMove, Qt::NoButton, press), qPrintable(log.describe()));
        const quint32 cursor = xserver::cursorSerial();
        pointer.press(xserver::xButton(b));
        QTRY_VERIFY2(log.saw(QEvent::MouseButtonPress, b, press), qPrintable(log.describe()));
        const QPoint to = press + w.step;
        // The window manager's move takes the pointer, with its own cursor, a moment after the
        // press; a motion before that would escape it.
        const bool systemMove = moves && b == Qt::LeftButton && !xserver::windowManagerName().isEmpty();
        if (systemMove)
            QTRY_VERIFY(xserver::cursorSerial() != cursor);
        pointer.moveTo(to);
        if (moves) {
            QTRY_COMPARE(onScreen(), start + w.step);
        } else {
            QTRY_VERIFY2(log.saw(QEvent::MouseMove, Qt::NoButton, to), qPrintable(log.describe()));
            QCOMPARE(onScreen(), start);
        }
        pointer.release(xserver::xButton(b));
        // The program learns of the release, from the window system when its move ends.
        QTRY_VERIFY2(log.saw(QEvent::MouseButtonRelease, b, to), qPrintable(log.describe()));
        // Moving on over the window: the program sees the pointer again once nobody holds it
        // (the window manager may still hold it a moment after the release: the pointer moves
        // until the program sees it), and the window no longer follows.
        const QPoint end = moves ? start + w.step : start;
        const QPoint rest = end + w.rest;
        int moved = 0;
        QTRY_VERIFY2((pointer.moveTo(rest + QPoint(++moved % 2, 0)),
                      log.saw(QEvent::MouseMove, Qt::NoButton, rest) || log.saw(QEvent::MouseMove, Qt::NoButton, rest + QPoint(1, 0))),
                     qPrintable(log.describe()));
        QCOMPARE(form->pos(), end);
        QCOMPARE(onScreen(), end);
    }
};

QTEST_MAIN(TestWindowDrag)
#include "TestWindowDrag.moc"
