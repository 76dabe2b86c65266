/*
 * Checks the notice window TForm3 that Windows builds: its fixed place, size and font, and its
 * window mask taken from the magenta pixels of its picture. It also checks its eight labels
 * against a table, the order its children stack in, the blinking of DRLabel5, dragging, and how it
 * shows over the quiz window. init gives each test a fresh HomeFolder and Windows. The window
 * starts hidden; showNotice shows it and waits until it is exposed, for the tests that need it on
 * screen.
 */
#include "LoadingSupport.h"

#include "quiz_player/FormeFenetre.h"

#include "platform/forms/Colors.h"
#include "platform/forms/TDRLabel.h"
#include "platform/forms/TImage.h"

#include <QScreen>

using namespace loading;
using namespace platform::forms;

class TestLoadingNotice : public QObject {
    Q_OBJECT

    std::unique_ptr<HomeFolder> home;
    std::unique_ptr<Windows> windows;

    TForm3 &notice() const { return *windows->notice; }
    void showNotice()
    {
        notice().show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice()));
    }

private slots:
    void init()
    {
        home = std::make_unique<HomeFolder>();
        windows = std::make_unique<Windows>();
    }
    void cleanup()
    {
        windows.reset();
        home.reset();
    }

    void theWindow()
    {
        // The global Form3 must point at the very window that Windows holds.
        QCOMPARE(Form3, &notice());
        QCOMPARE(notice().objectName(), QStringLiteral("Form3"));
        QCOMPARE(notice().windowTitle(), QStringLiteral("Form3"));
        QVERIFY(notice().windowFlags() & Qt::FramelessWindowHint);
        // Built hidden; only showNotice brings it up.
        QVERIFY(notice().isHidden());
        QCOMPARE(notice().pos(), QPoint(303, 165));
        QCOMPARE(notice().size(), QSize(346, 220));
        QCOMPARE(notice().font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(notice().font().pixelSize(), 11);
        auto *image = component<TImage>(&notice(), "Image1");
        QCOMPARE(image->geometry(), QRect(0, 0, 346, 220));
        // The picture fills the whole window, so picture and window share coordinates, which the
        // mask and label checks rely on.
        QCOMPARE(image->image().size(), QSize(346, 220));
    }

    // The outline is the picture's: magenta outside the rounded panel, holes nowhere else.
    void shapedByItsPicture()
    {
        const QImage &picture = component<TImage>(&notice(), "Image1")->image();
        const QRegion outline = notice().mask();
        // The mask must be exactly the region RegionDesPixels builds from the picture with magenta
        // as its key colour.
        QCOMPARE(outline, RegionDesPixels(picture, qRgb(255, 0, 255)));
        // The picture's border lines are magenta from end to end.
        QVERIFY(QRect(1, 1, 344, 218).contains(outline.boundingRect()));
        // The four corners, and (2, 2) just inside one of them, fall in the rounded-off magenta.
        for (QPoint corner : {QPoint(0, 0), QPoint(345, 0), QPoint(0, 219), QPoint(345, 219), QPoint(2, 2)})
            QVERIFY(!outline.contains(corner));
        // The centre (173, 110), points 20 pixels from the left and 16 from the right edge, and
        // one 5 pixels below the top all lie on the panel.
        for (QPoint inside : {QPoint(173, 110), QPoint(20, 110), QPoint(330, 110), QPoint(173, 5)})
            QVERIFY(outline.contains(inside));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("low");
        QTest::addColumn<int>("blink");
        // Every label is navy except DRLabel5, which is blue and blinks towards red; hiColor is
        // blue for all of them, so the steady ones differ only in fontColor and loColor.
        const QColor navy(0, 0, 128), blue(0, 0, 255), red(255, 0, 0);
        const int none = TDRLabel::blNone;
        QTest::newRow("DRLabel1") << "DRLabel1" << QPoint(40, 24) << "Création de l'arborescence QCM." << 16
                                  << navy << navy << none;
        QTest::newRow("DRLabel2") << "DRLabel2" << QPoint(208, 96) << "les dossiers de" << 13 << navy << navy << none;
        QTest::newRow("DRLabel3") << "DRLabel3" << QPoint(176, 64) << "Les fichiers des QCM" << 13 << navy << navy
                                  << none;
        QTest::newRow("DRLabel4") << "DRLabel4" << QPoint(200, 80) << "sont rangés dans " << 13 << navy << navy
                                  << none;
        QTest::newRow("DRLabel5") << "DRLabel5" << QPoint(104, 184) << "Rangement en cours ..." << 13 << blue << red
                                  << int(TDRLabel::blHiLo);
        QTest::newRow("DRLabel6") << "DRLabel6" << QPoint(224, 112) << "'~/QCM/' " << 13 << navy << navy << none;
        QTest::newRow("DRLabel7") << "DRLabel7" << QPoint(192, 128) << "lors de la première" << 13 << navy << navy
                                  << none;
        QTest::newRow("DRLabel8") << "DRLabel8" << QPoint(184, 144) << "utilisation du Talvero." << 13 << navy
                                  << navy << none;
    }
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, at);
        QFETCH(int, pixels);
        QFETCH(QColor, colour);
        QFETCH(QColor, low);
        QFETCH(int, blink);
        // The row's object name selects the label; component looks it up among the notice's
        // children.
        auto *label = component<TDRLabel>(&notice(), name.toLatin1().constData());
        QCOMPARE(label->pos(), at);
        QTEST(label->text(), "text");
        QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(label->font().pixelSize(), pixels);
        QVERIFY(label->font().bold());
        // Colours are held as names and compared after colorFromName turns them into QColor
        // values.
        QCOMPARE(colorFromName(label->fontColor()), colour);
        QCOMPARE(colorFromName(label->hiColor()), QColor(0, 0, 255));
        QCOMPARE(colorFromName(label->loColor()), low);
        QCOMPARE(int(label->blink()), blink);
        QCOMPARE(label->blinkInterval(), 300);
        QVERIFY(label->transparent());
        QVERIFY(label->ctl3D());
        QCOMPARE(label->deep(), 1);
        QCOMPARE(label->shadowColor(), QStringLiteral("clBtnHighlight"));
        QVERIFY(!label->isHidden());
        // Its text stays on the panel.
        QVERIFY2(notice().mask().contains(label->geometry().adjusted(0, 0, -1, -1)),
                 qPrintable(QStringLiteral("%1 ends at %2").arg(name).arg(label->geometry().right())));
    }

    // Pictures and labels in the definition's order: the picture at the bottom.
    void stacking()
    {
        QStringList order;
        // children() keeps creation order, and later sibling widgets paint over earlier ones, so
        // Image1 coming first puts it under every label; DRLabel2 is created before DRLabel1.
        for (QObject *child : notice().children())
            if (child->isWidgetType())
                order << child->objectName();
        QCOMPARE(order, QStringList({"Image1", "DRLabel2", "DRLabel1", "DRLabel3", "DRLabel4", "DRLabel5", "DRLabel6",
                                     "DRLabel7", "DRLabel8"}));
    }

    void blinkingLabelAlternatesBlueAndRed()
    {
        showNotice();
        auto *label = component<TDRLabel>(&notice(), "DRLabel5");
        for (int i = 0; i < 2; ++i) {
            // Two full red-then-blue cycles, each change within 1 s, at a blink interval of 300
            // ms.
            QTRY_COMPARE_WITH_TIMEOUT(label->currentTextColor(), QColor(255, 0, 0), 1000);
            QTRY_COMPARE_WITH_TIMEOUT(label->currentTextColor(), QColor(0, 0, 255), 1000);
        }
        // What the screen shows follows it: some text pixels of the label turn red.
        const auto redPixels = [&] {
            const QImage shot = label->grab().toImage();
            int n = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    n += shot.pixelColor(x, y) == QColor(255, 0, 0);
            return n;
        };
        // More than 20 red pixels at one moment, then none at all once the colour is back to blue.
        QTRY_VERIFY_WITH_TIMEOUT(redPixels() > 20, 1000);
        QTRY_COMPARE_WITH_TIMEOUT(redPixels(), 0, 1000);
        // The others keep their navy.
        QCOMPARE(component<TDRLabel>(&notice(), "DRLabel3")->currentTextColor(), QColor(0, 0, 128));
    }

    void dragging_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moves");
        // A press with any button on the picture drags the window; a press on a label leaves it in
        // place, whichever button is used.
        QTest::newRow("left on the picture") << "Image1" << QPoint(20, 200) << int(Qt::LeftButton) << true;
        QTest::newRow("right on the picture") << "Image1" << QPoint(300, 60) << int(Qt::RightButton) << true;
        QTest::newRow("middle on the picture") << "Image1" << QPoint(170, 10) << int(Qt::MiddleButton) << true;
        QTest::newRow("left on the blinking label") << "DRLabel5" << QPoint(5, 5) << int(Qt::LeftButton) << false;
        QTest::newRow("right on the title") << "DRLabel1" << QPoint(5, 5) << int(Qt::RightButton) << false;
    }
    void dragging()
    {
        QFETCH(QString, on);
        QFETCH(QPoint, at);
        QFETCH(int, button);
        QFETCH(bool, moves);
        showNotice();
        QWidget *target = component(&notice(), on.toLatin1().constData());
        const QPoint start = notice().pos();
        // A dragged window ends at its start position plus (-120, 70); an undragged one stays at
        // its start.
        const QPoint step(-120, 70);
        const auto b = Qt::MouseButton(button);
        QTest::mousePress(target, b, {}, at);
        QTest::mouseMove(target, at + step);
        QTest::mouseRelease(target, b, {}, at + step);
        // A move back after the release: the window must not follow the mouse once the button is
        // up.
        QTest::mouseMove(target, at);
        QCOMPARE(notice().pos(), moves ? start + step : start);
    }

    // Over the quiz window at their design places, as the first load shows them.
    void overTheQuizWindow()
    {
        // Both windows are shown at their design places, and the notice, at (303, 165), is raised
        // over the quiz window.
        windows->quiz->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows->quiz.get()));
        showNotice();
        notice().raise();
        // Points in the shot are screen positions less the quiz frame's origin, so 303 - area.x()
        // is the notice's left edge within the shot.
        const QRect area = windows->quiz->frameGeometry();
        QImage shot;
        const QImage &picture = component<TImage>(&notice(), "Image1")->image();
        // Wait for the screen to show the notice's picture where nothing lies over it.
        QTRY_VERIFY((shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(),
                                                                         area.height()).toImage(),
                     shot.pixel(303 - area.x() + 20, 165 - area.y() + 200) == picture.pixel(20, 200)));
        // The grab is saved to the build folder so a failure can be looked at.
        shot.save(QStringLiteral(PROJECT_BINARY_DIR "/notice_over_quiz_window.png"));
        // Outside the outline, the quiz window.
        const QRgb corner = shot.pixel(303 - area.x(), 165 - area.y());
        // The notice's top-left pixel lies outside its mask, so the screen must show the quiz
        // window's own pixel there, not the picture's magenta.
        QVERIFY(corner != qRgb(255, 0, 255));
        QCOMPARE(corner, windows->quiz->grab(QRect(303 - area.x(), 165 - area.y(), 1, 1)).toImage().pixel(0, 0));
    }
};

QTEST_MAIN(TestLoadingNotice)
#include "TestLoadingNotice.moc"
