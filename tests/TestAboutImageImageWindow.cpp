/*
 * Tests TFormProjImages on its own. It checks the frameless window shaped from its picture by the
 * magenta key, the stacking and places of its five direct children, the two labels and the pixels
 * under them, the empty picture in the scroll box, the close button, and dragging the window by
 * its frame. init builds a fresh window before each test function and data row, and cleanup
 * destroys it. Every lookup goes through in(), which aborts the run when a child is missing. Only
 * closeButton and dragging show the window; the other tests check it while hidden.
 */
#include "quiz_player/FormeFenetre.h"
#include "quiz_player/UnitProjecteurImages.h"

#include "platform/forms/Colors.h"
#include "platform/forms/TDRLabel.h"
#include "platform/forms/TEzRgnBtn.h"
#include "platform/forms/TImage.h"

#include <QScrollArea>
#include <QtTest>
#include <memory>

using namespace platform::forms;

// The image window on its own: made and shaped, never shown by the program, but whole.
class TestAboutImageImageWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TFormProjImages> window;

    // Expected top-left corner. closeButton checks it is kept after hiding, and dragging expects
    // it to move by exactly the drag step.
    static constexpr QPoint kPlace{49, 109};

    // Finds a descendant by object name, as type T. A missing child ends the run through qFatal,
    // because every caller dereferences the result.
    template <class T = QWidget> T *in(const QString &name) const
    {
        T *w = window->findChild<T *>(name);
        if (!w)
            qFatal("the image window has no %s", qPrintable(name));
        return w;
    }

    // Waits until the window is exposed, so the simulated mouse events reach a mapped window.
    void showWindow()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

private slots:
    void init() { window = std::make_unique<TFormProjImages>(); }
    void cleanup() { window.reset(); }

    void theWindow()
    {
        // Constructing the window must have set the global FormProjImages to it.
        QCOMPARE(FormProjImages, window.get());
        QCOMPARE(window->objectName(), QStringLiteral("FormProjImages"));
        QCOMPARE(window->windowTitle(), QStringLiteral("FormProjImages"));
        QVERIFY(window->isWindow());
        QVERIFY(!window->parentWidget());
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(window->isHidden());
        QCOMPARE(window->pos(), kPlace);
        QCOMPARE(window->size(), QSize(539, 430));
        QCOMPARE(window->font().pixelSize(), 11);

        // The folder's outline: the body, and the strip along the top reaching further right.
        const QImage picture = in<TImage>("Image1")->image();
        QCOMPARE(picture.size(), QSize(539, 430));
        // The shape must equal RegionDesPixels of the picture with the magenta key. On row 200 the
        // body ends between x=473 (inside) and x=474 (outside). On row 30 the strip reaches
        // further right, to x=534, with x=535 outside.
        QCOMPARE(window->mask(), RegionDesPixels(picture, qRgb(255, 0, 255)));
        for (QPoint inside : {QPoint(2, 200), QPoint(473, 200), QPoint(534, 30), QPoint(500, 63), QPoint(200, 426),
                              QPoint(200, 200)})
            QVERIFY2(window->mask().contains(inside), qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));
        for (QPoint outside : {QPoint(0, 0), QPoint(1, 200), QPoint(474, 200), QPoint(500, 64), QPoint(535, 30),
                               QPoint(200, 427), QPoint(534, 2), QPoint(538, 429)})
            QVERIFY2(!window->mask().contains(outside), qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
    }

    // Back to front as the definition lists them, at their places.
    void components_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("stacking");
        QTest::addColumn<QRect>("place");
        // place is the design rectangle. Its top-left is compared exactly, and its size only
        // within a tolerance.
        QTest::newRow("Image1") << "Image1" << 0 << QRect(0, 0, 539, 430);
        QTest::newRow("DRLabel1") << "DRLabel1" << 1 << QRect(304, 24, 136, 16);
        QTest::newRow("DRLabel2") << "DRLabel2" << 2 << QRect(32, 37, 110, 16);
        QTest::newRow("EzRgnBtn1") << "EzRgnBtn1" << 3 << QRect(480, 16, 38, 39);
        QTest::newRow("ScrollBox1") << "ScrollBox1" << 4 << QRect(16, 74, 441, 321);
    }
    void components()
    {
        QFETCH(QString, name);
        QFETCH(int, stacking);
        QFETCH(QRect, place);
        const QList<QWidget *> stack = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // Five direct children: the picture, two labels, the button and the scroll box. Image2
        // sits inside the scroll box, so it is not counted here.
        QCOMPARE(stack.size(), 5);
        QWidget *w = in(name);
        QCOMPARE(stack.indexOf(w), stacking);
        // The position must match exactly. The size check below allows 16 pixels of width and 4 of
        // height, so DRLabel1, designed at 136 x 16, passes anywhere from 120 x 12 up to 152 x 20.
        QCOMPARE(w->pos(), place.topLeft());
        // Labels size themselves to their text: near the design size, not at it.
        QVERIFY2(qAbs(w->width() - place.width()) <= 16 && qAbs(w->height() - place.height()) <= 4,
                 qPrintable(QStringLiteral("%1 x %2").arg(w->width()).arg(w->height())));
        QVERIFY(!w->isHidden());
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("shadow");
        QTest::addColumn<bool>("onWhite"); // the white tab, else the teal strip
        QTest::newRow("window title") << "DRLabel1" << "Projecteur d'images" << QColor(0, 0, 0)
                                      << colorFromName(QStringLiteral("clBtnHighlight")) << false;
        QTest::newRow("picture title") << "DRLabel2" << "Titre de l'image" << QColor(0, 128, 0) << QColor(192, 192, 192)
                                       << true;
    }
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QColor, ink);
        QFETCH(QColor, shadow);
        QFETCH(bool, onWhite);
        auto *label = in<TDRLabel>(name);
        QCOMPARE(label->text(), text);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pixelSize(), 13);
        QCOMPARE(label->currentTextColor(), ink);
        QCOMPARE(colorFromName(label->shadowColor()), shadow);
        QVERIFY(label->transparent());
        QVERIFY(label->ctl3D());
        QCOMPARE(label->deep(), 1);
        QCOMPARE(label->blink(), TDRLabel::blNone);

        // What lies under the whole label: white for the one in the tab, the frame's teal (no
        // white, no key) for the one on the strip.
        const QImage picture = in<TImage>("Image1")->image();
        // The label's geometry is in window coordinates. These match picture coordinates because
        // components places Image1 at 0,0 with the window's full size.
        const QRect r = label->geometry();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb c = picture.pixel(x, y) & 0xffffff;
                // A white-tab pixel must be pure white. A strip pixel must be neither white nor
                // the key, and must have more green than red. For example, 0x36bea1 passes, while
                // a pink blend with red above green fails.
                const bool ok = onWhite ? c == 0xffffff : c != 0xffffff && c != 0xff00ff && qGreen(c) > qRed(c);
                // Stops at the first pixel that fails, and reports its colour and place.
                if (!ok)
                    QFAIL(qPrintable(QStringLiteral("#%1 under %2 at (%3, %4)")
                                         .arg(c, 6, 16, QChar('0')).arg(name).arg(x).arg(y)));
            }
    }

    void scrollBoxWithItsEmptyPicture()
    {
        auto *box = in<QScrollArea>("ScrollBox1");
        auto *picture = in<TImage>("Image2");
        QCOMPARE(box->widget(), picture);
        // Image2 keeps its design geometry inside the scroll area, even though its image is null.
        QCOMPARE(picture->geometry(), QRect(0, 0, 441, 321));
        QVERIFY(picture->image().isNull());
        QVERIFY(picture->autoSize());
        QVERIFY(!picture->isHidden());
        // the box lies on the white panel below the tab
        const QImage background = in<TImage>("Image1")->image();
        const QRect r = box->geometry();
        // Only the four corners are checked, in the same shared window and picture coordinates.
        // Each corner must be pure white once alpha is masked off.
        for (QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            QCOMPARE(background.pixel(corner) & 0xffffff, 0xffffffu);
    }

    void closeButton()
    {
        auto *close = in<TEzRgnBtn>("EzRgnBtn1");
        QVERIFY(close->isEnabled());
        QVERIFY(close->toolTip().isEmpty());
        QCOMPARE(close->cursor().shape(), Qt::ArrowCursor);
        const QStringList pictures = {close->pictureIdle(), close->pictureHover(), close->picturePressed(),
                                      close->pictureDisabled()};
        // Every state picture is loaded from the path the button holds, and each must be 38 x 39,
        // the button's design size.
        for (const QString &picture : pictures)
            QCOMPARE(QImage(picture).size(), QSize(38, 39));
        // The disabled picture must equal the hover one and the idle one must differ, matching
        // disabledLikeAnotherState in TestArtwork.
        QCOMPARE(QImage(close->pictureDisabled()), QImage(close->pictureHover()));
        QVERIFY(QImage(close->pictureIdle()) != QImage(close->pictureHover()));

        showWindow();
        // (19, 19) is the middle of the 38 x 39 button.
        QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(19, 19));
        QVERIFY(window->isHidden());
        // hidden, not destroyed: it keeps its place and its contents
        QCOMPARE(FormProjImages, window.get());
        QCOMPARE(window->pos(), kPlace);
        QCOMPARE(in<TDRLabel>("DRLabel2")->text(), QStringLiteral("Titre de l'image"));
    }

    // Any button pressed on the frame moves the window; a press on what lies over it does not.
    void dragging_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moves");
        // at is in the coordinates of the widget named by on. The first three rows press on the
        // frame picture with each of the three buttons.
        QTest::newRow("left on the strip") << "Image1" << QPoint(420, 10) << int(Qt::LeftButton) << true;
        QTest::newRow("right on the frame") << "Image1" << QPoint(6, 200) << int(Qt::RightButton) << true;
        QTest::newRow("middle on the white tab") << "Image1" << QPoint(200, 30) << int(Qt::MiddleButton) << true;
        QTest::newRow("left on the window title") << "DRLabel1" << QPoint(10, 6) << int(Qt::LeftButton) << false;
        QTest::newRow("left on the picture title") << "DRLabel2" << QPoint(10, 6) << int(Qt::LeftButton) << false;
        QTest::newRow("right on the close button") << "EzRgnBtn1" << QPoint(19, 19) << int(Qt::RightButton) << false;
        // With the drag step, the release falls at (-11, 89) in the button's coordinates, outside
        // its 38 x 39 area. The window must neither move nor hide.
        QTest::newRow("left on the close button, released off it")
            << "EzRgnBtn1" << QPoint(19, 19) << int(Qt::LeftButton) << false;
        QTest::newRow("left in the scroll box") << "ScrollBox1" << QPoint(100, 100) << int(Qt::LeftButton) << false;
        QTest::newRow("left on the empty picture") << "Image2" << QPoint(100, 100) << int(Qt::LeftButton) << false;
    }
    void dragging()
    {
        QFETCH(QString, on);
        QFETCH(QPoint, at);
        QFETCH(int, button);
        QFETCH(bool, moves);
        showWindow();
        QWidget *target = in(on);
        // When the frame is dragged, the window must end at exactly kPlace + step, which is (19,
        // 179).
        const QPoint step(-30, 70);
        const auto b = Qt::MouseButton(button);
        QTest::mousePress(target, b, {}, at);
        QTest::mouseMove(target, at + step);
        QTest::mouseRelease(target, b, {}, at + step);
        // A move back to the press point after release, with no button held, must not move the
        // window again. The position check covers it.
        QTest::mouseMove(target, at);
        QCOMPARE(window->pos(), moves ? kPlace + step : kPlace);
        // Dragging must never hide the window, including in the close-button rows.
        QVERIFY(!window->isHidden());
    }
};

// Creates the QApplication and runs every private slot in order.
QTEST_MAIN(TestAboutImageImageWindow)
#include "TestAboutImageImageWindow.moc"
