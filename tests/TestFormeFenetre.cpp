/*
 * Qt Test cases for the window-shaping helpers: RegionDesPixels turns a picture into the region of
 * pixels that differ from a key colour, as one-pixel-high runs row by row, and FormeFenetre sizes
 * a widget to a picture and masks it with that region. Small bitmaps written as strings pin down
 * the run edges, and a pixel-by-pixel reference checks the quiz window's own picture. An X11 check
 * grabs the screen and asks the X server which window a pointer over a key area reaches, and a
 * benchmark times shaping the quiz picture.
 */
#include "quiz_player/FormeFenetre.h"
#include "quiz_player/UnitTalvero.h"

#include "platform/forms/TImage.h"

#include <QScreen>
#include <QtTest>
#include <dlfcn.h>
#include <xcb/xcb.h>

namespace {

// The key colour: pixels of exactly this value are cut out of a window.
const QRgb magenta = qRgb(255, 0, 255);

// Rows of a small bitmap: 'M' the key colour, 'x' red 254 / green 0 / blue 255, '.' white.
QImage bitmap(const QStringList &rows)
{
    // An empty row list gives a 0 x 0 image; every row must be as long as the first.
    QImage image(rows.isEmpty() ? 0 : int(rows[0].size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QChar c = rows[y][x];
            // x is one step of red away from the key, to check that only an exact match is cut
            // out.
            image.setPixel(x, y, c == 'M' ? magenta : c == 'x' ? qRgb(254, 0, 255) : qRgb(255, 255, 255));
        }
    return image;
}

// The runs of a picture found the slow, obvious way, pixel by pixel.
QRegion runsOf(const QImage &image)
{
    QRegion region;
    for (int y = 0; y < image.height(); ++y) {
        int x0 = -1;
        // x runs one past the last column, which counts as outside, so a run touching the right
        // edge is still closed and added.
        for (int x = 0; x <= image.width(); ++x) {
            const bool inside = x < image.width() && image.pixelColor(x, y) != QColor(magenta);
            if (inside && x0 < 0)
                x0 = x;
            if (!inside && x0 >= 0) {
                region += QRect(x0, y, x - x0, 1);
                x0 = -1;
            }
        }
    }
    return region;
}

// The top-level window that the X server finds under the pointer: the one that gets a click there.
xcb_window_t topLevelUnderPointer(xcb_window_t anyWindow)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // RTLD_NOLOAD returns a handle only to a libxcb already loaded in the process, so no second
    // copy is loaded; the functions are then taken from it by name.
    void *lib = dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD);
    Q_ASSERT(x11 && lib);
    auto query = reinterpret_cast<decltype(&xcb_query_pointer)>(dlsym(lib, "xcb_query_pointer"));
    auto reply = reinterpret_cast<decltype(&xcb_query_pointer_reply)>(dlsym(lib, "xcb_query_pointer_reply"));
    xcb_connection_t *c = x11->connection();
    // Querying any window gives the root; querying the root then gives in child the top-level
    // window that contains the pointer.
    xcb_query_pointer_reply_t *r = reply(c, query(c, anyWindow), nullptr);
    const xcb_window_t root = r->root;
    // xcb replies are allocated by the library and freed by the caller.
    free(r);
    r = reply(c, query(c, root), nullptr);
    const xcb_window_t child = r->child;
    free(r);
    dlclose(lib);
    return child;
}

} // namespace

class TestFormeFenetre : public QObject {
    Q_OBJECT
private slots:
    void runs_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<QRect>>("rects");
        // Rectangles are listed in the order the region yields them: top to bottom, then left to
        // right.
        QTest::newRow("a row of key pixels adds nothing") << QStringList{"MMMM", "...."} << QList<QRect>{{0, 1, 4, 1}};
        QTest::newRow("a run reaching the right edge ends at W") << QStringList{"MM.."} << QList<QRect>{{2, 0, 2, 1}};
        QTest::newRow("a run from column 0") << QStringList{"..MM"} << QList<QRect>{{0, 0, 2, 1}};
        QTest::newRow("a single pixel between key pixels") << QStringList{"M.M"} << QList<QRect>{{1, 0, 1, 1}};
        QTest::newRow("two runs, the key pixels between outside")
            << QStringList{"..MM.M"} << QList<QRect>{{0, 0, 2, 1}, {4, 0, 1, 1}};
        QTest::newRow("red 254 belongs to the window") << QStringList{"MxM", "MMx"}
                                                       << QList<QRect>{{1, 0, 1, 1}, {2, 1, 1, 1}};
        QTest::newRow("the last row is scanned like the others")
            << QStringList{"MMM", "MMM", ".M."} << QList<QRect>{{0, 2, 1, 1}, {2, 2, 1, 1}};
        QTest::newRow("no run carries into the next row")
            << QStringList{"M..", "..M"} << QList<QRect>{{1, 0, 2, 1}, {0, 1, 2, 1}};
        // A key pixel inside splits its row in two; rows 0 and 2 stay separate rectangles because
        // row 1 lies between them.
        QTest::newRow("a hole in the window") << QStringList{"...", ".M.", "..."}
                                              << QList<QRect>{{0, 0, 3, 1}, {0, 1, 1, 1}, {2, 1, 1, 1}, {0, 2, 3, 1}};
        QTest::newRow("nothing but the key colour") << QStringList{"MM", "MM"} << QList<QRect>{};
    }
    void runs()
    {
        QFETCH(QStringList, rows);
        QFETCH(QList<QRect>, rects);
        const QRegion region = RegionDesPixels(bitmap(rows), magenta);
        // Compares the exact rectangles, so merged or split runs fail even when they cover the
        // same pixels.
        QCOMPARE(QList<QRect>(region.begin(), region.end()), rects);
    }

    void otherPictureLayoutsGiveTheSameRuns()
    {
        const QImage rgb = bitmap({"M..M.", "..MMM", "x.M.M"});
        const QRegion expected = RegionDesPixels(rgb, magenta);
        // Conversions keep the colours, so every layout must give the region of the RGB32
        // original.
        for (QImage::Format f : {QImage::Format_RGB888, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied})
            QCOMPARE(RegionDesPixels(rgb.convertToFormat(f), magenta), expected);
    }

    void windowTakesThePictureSizeAndKeepsItsRectangleWithoutRuns()
    {
        QWidget w;
        w.setMask(QRegion(0, 0, 3, 3));
        // All key colour: the widget still takes the 5 x 2 size, and the earlier 3 x 3 mask is
        // cleared.
        FormeFenetre(&w, bitmap({"MMMMM", "MMMMM"}), magenta);
        QCOMPARE(w.size(), QSize(5, 2));
        QVERIFY(w.mask().isEmpty()); // no mask: the full rectangle
        FormeFenetre(&w, bitmap({"MMMM", "M..M", "MMMM"}), magenta);
        QCOMPARE(w.size(), QSize(4, 3));
        // Only the two middle pixels of row 1 remain.
        QCOMPARE(w.mask(), QRegion(1, 1, 2, 1));
    }

    void quizWindowRegionIsTheUnionOfItsRuns()
    {
        TFormQCM form;
        const QImage picture = form.findChild<platform::forms::TImage *>(QStringLiteral("Image1"))->image();
        QCOMPARE(picture.size(), QSize(843, 524));
        QCOMPARE(form.size(), QSize(843, 524));
        QVERIFY(!form.mask().isEmpty());
        // An empty XOR means the mask covers exactly the pixels of the slow reference, none more
        // and none fewer.
        QVERIFY(form.mask().xored(runsOf(picture)).isEmpty());
    }

    void magentaAreasShowAndTakeWhatLiesBehind()
    {
        QWidget behind;
        // A green frameless window over the top-left 1000 x 700 of the screen, so pixels behind
        // the quiz window can be told apart.
        behind.setWindowFlag(Qt::FramelessWindowHint);
        QPalette p = behind.palette();
        p.setColor(QPalette::Window, QColor(0, 200, 0));
        behind.setPalette(p);
        behind.setAutoFillBackground(true);
        behind.setGeometry(0, 0, 1000, 700);
        behind.show();
        QVERIFY(QTest::qWaitForWindowExposed(&behind));

        TFormQCM form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage picture = form.findChild<platform::forms::TImage *>(QStringLiteral("Image1"))->image();

        struct Spot {
            QPoint at;
            bool key;
        };
        // Three spots on key pixels and two on picture pixels; the loop first checks this against
        // the picture itself.
        const Spot spots[] = {{{1, 1}, true}, {{100, 515}, true}, {{841, 300}, true}, {{400, 300}, false}, {{600, 500}, false}};
        QImage screen;
        // Grabs the whole screen again until a non-key spot shows the picture's colour, i.e. until
        // the quiz window has been painted.
        QTRY_VERIFY((screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                     screen.pixelColor(form.mapToGlobal(QPoint(400, 300))) == picture.pixelColor(400, 300)));
        for (const Spot &s : spots) {
            QCOMPARE(picture.pixelColor(s.at) == QColor(magenta), s.key);
            const QColor seen = screen.pixelColor(form.mapToGlobal(s.at));
            if (s.key)
                QCOMPARE(seen, QColor(0, 200, 0));
            else
                QCOMPARE(seen, picture.pixelColor(s.at));

            QCursor::setPos(form.mapToGlobal(s.at));
            // A pointer over a key pixel must reach the window behind, so clicks there pass
            // through the shaped window.
            const xcb_window_t under = topLevelUnderPointer(xcb_window_t(form.winId()));
            QCOMPARE(under, xcb_window_t(s.key ? behind.winId() : form.winId()));
        }
    }

    void shapingSpeed()
    {
        TFormQCM form;
        const QImage picture = form.findChild<platform::forms::TImage *>(QStringLiteral("Image1"))->image();
        QRegion region;
        // QBENCHMARK may run the block several times; the last result is then compared with the
        // mask the quiz window set.
        QBENCHMARK {
            region = RegionDesPixels(picture, magenta);
        }
        QCOMPARE(region, form.mask());
    }
};

QTEST_MAIN(TestFormeFenetre)
#include "TestFormeFenetre.moc"
