/*
 * Tests the about box TForm1 on its own and together with the quiz window TFormQCM. It checks the
 * frameless window shaped from its picture, the three labels stacked over that picture, which
 * mouse actions close the box, how its shape lets clicks fall through to the window beneath, and
 * what the quiz window's ToolButton1 does with the box. init builds a fresh pair before each test
 * function and each data row, and cleanup destroys both and clears the message-box hook. Every
 * lookup of a named child goes through inAbout or inQuiz. Data-driven slots take their rows from
 * the matching _data slot through QFETCH.
 */
#include "quiz_player/FormeFenetre.h"
#include "quiz_player/Unit1.h"
#include "quiz_player/UnitTalvero.h"

#include "platform/forms/Colors.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/TDRLabel.h"
#include "platform/forms/TImage.h"

#include <QApplication>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace platform::forms;

// The about box with the quiz window whose help toolbar opens it.
class TestAboutImageAboutBox : public QObject {
    Q_OBJECT

    std::unique_ptr<TFormQCM> quiz;
    // Owned here, so reset() destroys the box. The tests expect constructing a TForm1 to set the
    // global Form1 to it, and destroying it to set Form1 back to null.
    std::unique_ptr<TForm1> about;

    // Top-left corner where the box must sit. The mouse and button tests check it is still there
    // afterwards, and theMarginBelongsToTheWindowBeneath adds a point of the box to it to get
    // screen coordinates.
    static constexpr QPoint kPlace{193, 203};

    // Finds a descendant of the about box by object name, as type T (QWidget by default).
    // findChild searches recursively, so a nested child also matches. A missing child ends the
    // whole run through qFatal, because every caller dereferences the result straight away.
    template <class T = QWidget> T *inAbout(const QString &name) const
    {
        T *w = about->findChild<T *>(name);
        if (!w)
            qFatal("the about box has no %s", qPrintable(name));
        return w;
    }

    // Same lookup in the quiz window, always as a plain QWidget. It takes a C string because every
    // caller passes a literal.
    QWidget *inQuiz(const char *name) const
    {
        QWidget *w = quiz->findChild<QWidget *>(QLatin1String(name));
        if (!w)
            qFatal("the quiz window has no %s", name);
        return w;
    }
    // The three toolbars the about button must close, in a fixed order. A missing one aborts the
    // run through inQuiz.
    QList<QWidget *> toolBars() const { return {inQuiz("ToolBar1"), inQuiz("ToolBar2"), inQuiz("ToolBar3")}; }

    // Waits until the window system has exposed the box, so later mouse events and topLevelAt
    // queries act on a mapped window.
    void showAbout()
    {
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about.get()));
    }

    // The toolbars of the quiz window that are shown, by name.
    QStringList shownToolBars() const
    {
        // A toolbar counts by its own isHidden flag, so it is listed as shown even while the quiz
        // window itself is not on screen.
        QStringList shown;
        for (QWidget *bar : toolBars())
            if (!bar->isHidden())
                shown << bar->objectName();
        return shown;
    }

private slots:
    // QtTest calls this before every test function and every data row, so each row starts from a
    // hidden, newly built pair.
    void init()
    {
        quiz = std::make_unique<TFormQCM>();
        about = std::make_unique<TForm1>();
    }
    // The box is destroyed before the quiz window. The hook is then replaced by an empty function,
    // so the lambda in aboutButtonWithoutTheBox, which refers to a local list, cannot be called
    // after that list is gone.
    void cleanup()
    {
        about.reset();
        quiz.reset();
        setBoxHook({});
    }

    void theWindow()
    {
        // The constructor must have set the global Form1 to this very box.
        QCOMPARE(Form1, about.get());
        QCOMPARE(about->objectName(), QStringLiteral("Form1"));
        QCOMPARE(about->windowTitle(), QStringLiteral("Form1"));
        // an ordinary window of its own, not kept above the quiz window
        QVERIFY(about->isWindow());
        QVERIFY(!about->parentWidget());
        QVERIFY(about->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!(about->windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(about->isHidden());
        QCOMPARE(about->pos(), kPlace);
        QCOMPARE(about->size(), QSize(400, 400));
        QCOMPARE(about->font().pixelSize(), 11);

        const QImage picture = inAbout<TImage>("Image1")->image();
        QCOMPARE(picture.size(), QSize(400, 400));
        // The shape must be exactly the region RegionDesPixels builds from the picture with
        // magenta as the key. The point lists pin that region on both sides of its edge: on row
        // 200, x=6 is inside and x=5 outside, and x=392 is inside while x=393 is outside.
        QCOMPARE(about->mask(), RegionDesPixels(picture, qRgb(255, 0, 255)));
        for (QPoint inside : {QPoint(200, 200), QPoint(6, 200), QPoint(392, 200), QPoint(200, 6), QPoint(200, 394)})
            QVERIFY2(about->mask().contains(inside), qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));
        for (QPoint outside : {QPoint(0, 0), QPoint(5, 200), QPoint(393, 200), QPoint(200, 395), QPoint(7, 7),
                               QPoint(391, 393), QPoint(399, 399)})
            QVERIFY2(!about->mask().contains(outside), qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
    }

    // Back to front: the picture, then the three labels in their order, each over the grey square.
    void labels_data()
    {
        QTest::addColumn<QString>("name");
        // stacking is the index in the box's list of direct children, which runs from back to
        // front. Image1 holds index 0, so the labels take 1 to 3.
        QTest::addColumn<int>("stacking");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QString>("text");
        QTest::newRow("title") << "DRLabel1" << 1 << QPoint(24, 16) << 19 << "A propos de ce logiciel ...";
        QTest::newRow("version") << "DRLabel2" << 2 << QPoint(24, 44) << 16 << "Version 2004";
        QTest::newRow("credit") << "DRLabel3" << 3 << QPoint(24, 370) << 11 << "Conception : l'équipe Talvero";
    }
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(int, stacking);
        QFETCH(QPoint, at);
        QFETCH(int, pixelSize);
        QFETCH(QString, text);
        const QList<QWidget *> stack = about->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // Exactly the picture and three labels. One extra child would shift every stacking index.
        QCOMPARE(stack.size(), 4);
        QCOMPARE(stack.indexOf(inAbout("Image1")), 0);
        auto *label = inAbout<TDRLabel>(name);
        QCOMPARE(stack.indexOf(label), stacking);
        QVERIFY(!label->isHidden());
        QCOMPARE(label->pos(), at);
        QCOMPARE(label->text(), text);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QCOMPARE(label->currentTextColor(), QColor(0, 0, 128));
        // The stored colour values are turned into QColor through colorFromName before they are
        // compared.
        QCOMPARE(colorFromName(label->shadowColor()), QColor(166, 202, 240));
        QVERIFY(label->transparent());
        QVERIFY(label->ctl3D());
        QCOMPARE(label->deep(), 1);
        QCOMPARE(label->blink(), TDRLabel::blNone);
        QCOMPARE(label->blinkInterval(), 300);
        QCOMPARE(colorFromName(label->hiColor()), QColor(0, 0, 255));
        QCOMPARE(colorFromName(label->loColor()), QColor(0, 0, 128));

        // Sized to its text, the label stays inside the navy line, over the grey ground.
        const QRect inner(9, 9, 381, 383);
        // The inner rectangle spans x 9 to 389 and y 9 to 391. That is just inside the navy lines,
        // which TestArtwork places at 6 to 8 and 390 to 392 across, and at 6 to 8 and 392 to 394
        // down.
        QVERIFY2(inner.contains(label->geometry()),
                 qPrintable(QStringLiteral("%1 x %2").arg(label->width()).arg(label->height())));
    }

    // Only a click of the left button on the picture itself closes the box, wherever the pointer
    // went in between, as long as it is released over the picture; nothing moves the box.
    void mouseOnTheBox_data()
    {
        // press and release are in the coordinates of the widget named by on. A drag is a move to
        // the release point between press and release. Release (520, 300) on Image1 lies beyond
        // its 400 x 400 area, so that row ends off the box.
        QTest::addColumn<QString>("on");
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("closes");
        // The column holds the button as an int, and mouseOnTheBox casts it back to
        // Qt::MouseButton.
        const int left = Qt::LeftButton, right = Qt::RightButton, middle = Qt::MiddleButton;
        QTest::newRow("left click on the picture") << "Image1" << left << QPoint(200, 200) << QPoint(200, 200) << true;
        QTest::newRow("left click on the line") << "Image1" << left << QPoint(7, 200) << QPoint(7, 200) << true;
        QTest::newRow("right click on the picture") << "Image1" << right << QPoint(200, 200) << QPoint(200, 200) << false;
        QTest::newRow("middle click on the picture") << "Image1" << middle << QPoint(200, 200) << QPoint(200, 200) << false;
        // The label rows press at small offsets inside each label. The click therefore lands on
        // the label lying over the picture, and the box must stay open.
        QTest::newRow("left click on the title") << "DRLabel1" << left << QPoint(20, 8) << QPoint(20, 8) << false;
        QTest::newRow("left click on the version") << "DRLabel2" << left << QPoint(20, 8) << QPoint(20, 8) << false;
        QTest::newRow("left click on the credit") << "DRLabel3" << left << QPoint(20, 5) << QPoint(20, 5) << false;
        QTest::newRow("left drag, released on the picture") << "Image1" << left << QPoint(200, 200) << QPoint(320, 260) << true;
        QTest::newRow("left drag, released off the box") << "Image1" << left << QPoint(200, 200) << QPoint(520, 300) << false;
        QTest::newRow("right drag on the picture") << "Image1" << right << QPoint(200, 200) << QPoint(320, 260) << false;
        QTest::newRow("middle drag on the picture") << "Image1" << middle << QPoint(200, 200) << QPoint(80, 120) << false;
    }
    void mouseOnTheBox()
    {
        QFETCH(QString, on);
        QFETCH(int, button);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(bool, closes);
        showAbout();
        QWidget *target = inAbout(on);
        const auto b = Qt::MouseButton(button);
        // The sequence is press, move, release, then a move back to the press point with no button
        // held. The position check after it covers that last move as well.
        QTest::mousePress(target, b, {}, press);
        QTest::mouseMove(target, release);
        QTest::mouseRelease(target, b, {}, release);
        QTest::mouseMove(target, press);
        QCOMPARE(about->isHidden(), closes);
        QCOMPARE(about->pos(), kPlace);
        // hidden, not destroyed
        QCOMPARE(Form1, about.get());
    }

    // The window system itself sends what lies on the magenta margin to the window beneath.
    void theMarginBelongsToTheWindowBeneath_data()
    {
        QTest::addColumn<QPoint>("at"); // in the about box
        QTest::addColumn<bool>("aboutBox");
        QTest::newRow("middle of the square") << QPoint(200, 200) << true;
        QTest::newRow("navy line on the left") << QPoint(6, 200) << true;
        // (3, 200) lies in the left magenta margin, which runs over columns 0 to 5, so topLevelAt
        // must report the quiz window there.
        QTest::newRow("left margin") << QPoint(3, 200) << false;
        QTest::newRow("top margin") << QPoint(200, 3) << false;
        QTest::newRow("rounded top-left corner") << QPoint(7, 7) << false;
    }
    void theMarginBelongsToTheWindowBeneath()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, aboutBox);
        // Both windows are shown and the box is raised. Where the box's mask is set, the box must
        // be on top; elsewhere the point must reach the quiz window.
        quiz->show();
        QVERIFY(QTest::qWaitForWindowExposed(quiz.get()));
        showAbout();
        about->raise();
        const QPoint global = kPlace + at;
        // These two checks make sure the quiz window really lies under the point, inside its own
        // mask. Without them, topLevelAt could report neither window, and the row would fail for
        // some other reason.
        QVERIFY(quiz->geometry().contains(global));
        QVERIFY(quiz->mask().contains(quiz->mapFromGlobal(global)));
        // Retried, because raising a window and changing its shape reach the window system
        // asynchronously.
        QTRY_COMPARE(QApplication::topLevelAt(global), aboutBox ? static_cast<QWidget *>(about.get()) : quiz.get());
    }

    // The about button shows the box, or only brings it to the front, and closes the toolbars.
    void aboutButton_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("box hidden since start-up") << "hidden";
        QTest::newRow("box already shown and in front") << "shown";
        QTest::newRow("box shown beneath the quiz window") << "beneath";
        QTest::newRow("box closed by its picture") << "closed";
    }
    void aboutButton()
    {
        QFETCH(QString, before);
        quiz->show();
        QVERIFY(QTest::qWaitForWindowExposed(quiz.get()));
        const QPoint overlap = kPlace + QPoint(200, 200); // a point of both windows
        QVERIFY(quiz->geometry().contains(overlap));
        // Each branch sets up its starting state and waits until topLevelAt confirms which window
        // is in front at the shared point. The click then starts from a known stacking.
        if (before != "hidden") {
            showAbout();
            QTRY_COMPARE(QApplication::topLevelAt(overlap), about.get());
        }
        if (before == "beneath") {
            quiz->raise();
            QTRY_COMPARE(QApplication::topLevelAt(overlap), quiz.get());
        }
        if (before == "closed") {
            // Closes the box as a user does, with a left click on its picture.
            QTest::mouseClick(inAbout("Image1"), Qt::LeftButton, {}, QPoint(200, 200));
            QVERIFY(about->isHidden());
        }
        // Kept so the test can check that showing the box again leaves its shape unchanged.
        const QRegion shape = about->mask();
        // every toolbar open, to see that the button closes each of them
        for (QWidget *bar : toolBars())
            bar->show();

        // The click is delivered synchronously, so the checks below run after the button's handler
        // has finished.
        QTest::mouseClick(inQuiz("ToolButton1"), Qt::LeftButton);

        QVERIFY(!about->isHidden());
        QVERIFY(QTest::qWaitForWindowExposed(about.get()));
        // The box must come to the front, even in the row where it was beneath the quiz window.
        QTRY_COMPARE(QApplication::topLevelAt(overlap), about.get());
        QCOMPARE(about->pos(), kPlace);
        QCOMPARE(about->mask(), shape);
        QCOMPARE(Form1, about.get());
        // An empty list: every toolbar opened above must now be hidden.
        QCOMPARE(shownToolBars(), QStringList());
        QVERIFY(!quiz->isHidden()); // the quiz window stays usable
    }

    // Without the box, the button says so in the error box and the program goes on.
    void aboutButtonWithoutTheBox()
    {
        // With the box destroyed, Form1 must read null. That is the case the button has to
        // survive.
        about.reset();
        QCOMPARE(Form1, nullptr);
        QStringList boxes;
        // The test relies on every message box passing through this hook. Each call must be an
        // error box, and its text is collected for the checks below.
        setBoxHook([&](BoxKind kind, const QString &, const QString &text) {
            QCOMPARE(kind, BoxKind::Error);
            boxes << text;
        });
        quiz->show();
        QVERIFY(QTest::qWaitForWindowExposed(quiz.get()));
        inQuiz("ToolBar3")->show();
        QTest::mouseClick(inQuiz("ToolButton1"), Qt::LeftButton);
        // Exactly one box is allowed: no second error, and no silent return.
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].contains(QStringLiteral("A propos")));
    }
};

// Creates the QApplication these widget tests need and runs every private slot in order.
QTEST_MAIN(TestAboutImageAboutBox)
#include "TestAboutImageAboutBox.moc"
