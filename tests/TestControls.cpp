/*
 * Qt Test cases for the platform's form controls: shadowed and blinking labels, picture buttons,
 * the picture component's placement and deferred reading, and the notebook's page selection. Each
 * slot builds its control on a local parent, drives it through setters or simulated mouse events,
 * and checks its state, its size or the pixels of a grab. Picture files are written as PNGs into a
 * temporary directory owned by the test object, so their paths stay valid for every slot.
 * Data-driven slots receive their rows from the matching _data slot.
 */
#include "platform/forms/TDRLabel.h"
#include "platform/forms/TEzRgnBtn.h"
#include "platform/forms/TImage.h"
#include "platform/forms/TNotebook.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform::forms;

namespace {

// Writes a PNG of one flat colour as name.png in dir and returns its path; a second call with the
// same name overwrites the earlier file.
QString picture(const QTemporaryDir &dir, const char *name, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(QLatin1String(name) + QLatin1String(".png"));
    image.save(path);
    return path;
}

// The pixels of an image that have exactly this colour.
QRegion pixelsOf(const QImage &image, QColor colour)
{
    // Builds the region one pixel at a time with an exact colour match, so blended edge pixels
    // would be left out; this is fine for the small grabs tested here.
    QRegion r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                r += QRect(x, y, 1, 1);
    return r;
}

} // namespace

class TestControls : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void shadowLiesOnePixelRightAndBelow()
    {
        QWidget parent;
        TDRLabel label(&parent);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(40);
        f.setBold(true);
        // Without antialiasing every glyph pixel is pure white, so pixelsOf's exact match finds
        // the whole text.
        f.setStyleStrategy(QFont::NoAntialias);
        label.setFont(f);
        label.setText(QStringLiteral("Ql"));
        label.setColor(QStringLiteral("#000000"));
        label.setFontColor(QStringLiteral("#ffffff"));
        label.setShadowColor(QStringLiteral("#ff0000"));

        // The flat grab gives the text's place and the label's size without a shadow; switching
        // Ctl3D on must then grow the label by one pixel in each direction.
        label.setCtl3D(false);
        const QImage flat = label.grab().toImage();
        label.setCtl3D(true);
        QCOMPARE(label.size(), flat.size() + QSize(1, 1)); // room for the whole shadow
        const QImage raised = label.grab().toImage();

        const QRegion text = pixelsOf(flat, Qt::white);
        QVERIFY(!text.isEmpty());
        // The text stays in place, above its shadow. (Regions compare by area, not by their rectangles.)
        QVERIFY(pixelsOf(raised, Qt::white).xored(text).isEmpty());
        // The text is painted over its shadow, so the red pixels must be the text moved by (1, 1)
        // minus the spots where the text itself covers them.
        QVERIFY(pixelsOf(raised, Qt::red).xored(text.translated(1, 1) - text).isEmpty());
    }

    void blinkModes()
    {
        QWidget parent;
        TDRLabel label(&parent);
        label.setText(QStringLiteral("Paramétrer"));
        label.setFontColor(QStringLiteral("#ffff00"));
        label.setColor(QStringLiteral("#ff0000"));
        label.setHiColor(QStringLiteral("#0000ff"));
        label.setLoColor(QStringLiteral("#000080"));
        // QTRY_COMPARE polls for up to five seconds by default, which leaves room for many 300 ms
        // toggles.
        QCOMPARE(label.blinkInterval(), 300);

        label.setBlink(TDRLabel::blBlink);
        QCOMPARE(label.currentTextColor(), QColor(255, 255, 0));
        QTRY_COMPARE(label.currentTextColor(), QColor(255, 0, 0)); // the text takes the label's colour
        QTRY_COMPARE(label.currentTextColor(), QColor(255, 255, 0));
        QTRY_COMPARE(label.currentTextColor(), QColor(255, 0, 0));
        // Stopping the blink brings back the font colour at once, whatever phase the blink was in.
        label.setBlink(TDRLabel::blNone);
        QCOMPARE(label.currentTextColor(), QColor(255, 255, 0));

        // HiLo alternates the text between the hi and lo colours, starting on hi and ignoring the
        // font colour.
        label.setBlink(TDRLabel::blHiLo);
        QCOMPARE(label.currentTextColor(), QColor(0, 0, 255));
        QTRY_COMPARE(label.currentTextColor(), QColor(0, 0, 128));
        QTRY_COMPARE(label.currentTextColor(), QColor(0, 0, 255));
    }

    void blinkOffColourDefaultsToTheParents()
    {
        QWidget parent;
        QPalette p = parent.palette();
        p.setColor(QPalette::Window, QColor(1, 2, 3));
        parent.setPalette(p);
        TDRLabel label(&parent);
        // With no colour of its own, the label reports its parent's Window palette colour.
        QCOMPARE(label.ownColor(), QColor(1, 2, 3));
    }

    void pictureButtonStatesAndSize()
    {
        QWidget window;
        window.resize(200, 100);
        TEzRgnBtn button(&window);
        button.setPictureIdle(picture(dir, "idle", {44, 21}, Qt::darkBlue));
        button.setPictureHover(picture(dir, "hover", {44, 21}, Qt::yellow));
        button.setPicturePressed(picture(dir, "pressed", {45, 21}, Qt::red));
        button.move(20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The spy is attached only after the window is exposed, so it counts just the clicks made
        // below.
        QSignalSpy clicks(&button, &TEzRgnBtn::clicked);

        QCOMPARE(button.size(), QSize(44, 21));
        QCOMPARE(button.grab().toImage().pixelColor(5, 5), QColor(Qt::darkBlue));
        // Hover is checked with QTRY because the enter event may arrive after mouseMove returns.
        QTest::mouseMove(&button, QPoint(10, 10));
        QTRY_COMPARE(button.state(), TEzRgnBtn::Hover);
        QCOMPARE(button.grab().toImage().pixelColor(5, 5), QColor(Qt::yellow));

        // Pressing swaps in the pressed picture and resizes the button to that picture; releasing
        // restores the 44-pixel width.
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(button.state(), TEzRgnBtn::Pressed);
        QCOMPARE(button.size(), QSize(45, 21)); // the pressed picture is one pixel wider
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(button.size(), QSize(44, 21));

        // No disabled picture: the idle one.
        button.setEnabled(false);
        QCOMPARE(button.state(), TEzRgnBtn::Disabled);
        QCOMPARE(button.grab().toImage().pixelColor(5, 5), QColor(Qt::darkBlue));
        // Setting a disabled picture while the button is already disabled takes effect on the very
        // next grab.
        button.setPictureDisabled(picture(dir, "disabled", {44, 21}, Qt::gray));
        QCOMPARE(button.grab().toImage().pixelColor(5, 5), QColor(Qt::gray));
    }

    void pictureButtonClicks_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("clicks");
        // The button is 44 x 21, so a release at (30, 10) falls inside it and one at (60, 10)
        // falls past its right edge; only a left-button press released inside it counts as a
        // click.
        QTest::newRow("left, released on it") << int(Qt::LeftButton) << QPoint(30, 10) << 1;
        QTest::newRow("left, released off it") << int(Qt::LeftButton) << QPoint(60, 10) << 0;
        QTest::newRow("right") << int(Qt::RightButton) << QPoint(10, 10) << 0;
        QTest::newRow("middle") << int(Qt::MiddleButton) << QPoint(10, 10) << 0;
    }
    void pictureButtonClicks()
    {
        QFETCH(int, button);
        QFETCH(QPoint, release);
        QFETCH(int, clicks);
        QWidget window;
        TEzRgnBtn b(&window);
        b.setPictureIdle(picture(dir, "idle", {44, 21}, Qt::darkBlue));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy spy(&b, &TEzRgnBtn::clicked);
        // The press is always at (10, 10); the move before the release lets the button see the
        // pointer leave.
        QTest::mousePress(&b, Qt::MouseButton(button), {}, QPoint(10, 10));
        QTest::mouseMove(&b, release);
        QTest::mouseRelease(&b, Qt::MouseButton(button), {}, release);
        QCOMPARE(spy.count(), clicks);
    }

    void picturePlacement_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("component");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("proportional");
        QTest::addColumn<bool>("center");
        QTest::addColumn<QRect>("drawn");
        // Proportional scale is min(297/170, 345/230) = 1.5, giving 255 x 345, centred at x = (297
        // - 255) / 2 = 21. Natural centred: (300 - 170) / 2 = 65 and (340 - 230) / 2 = 55.
        // Shrinking 600 x 300 into 300 x 300 uses scale 0.5, giving 300 x 150.
        QTest::newRow("stretched in proportion, centred") << QSize(170, 230) << QSize(297, 345) << true << true << true
                                                         << QRect(21, 0, 255, 345);
        QTest::newRow("stretched to fill") << QSize(170, 230) << QSize(297, 345) << true << false << false
                                           << QRect(0, 0, 297, 345);
        QTest::newRow("natural size at the corner") << QSize(170, 230) << QSize(297, 345) << false << false << false
                                                    << QRect(0, 0, 170, 230);
        QTest::newRow("natural size, centred") << QSize(170, 230) << QSize(300, 340) << false << false << true
                                               << QRect(65, 55, 170, 230);
        QTest::newRow("proportional shrinks a larger picture") << QSize(600, 300) << QSize(300, 300) << false << true
                                                               << false << QRect(0, 0, 300, 150);
        QTest::newRow("proportional does not enlarge") << QSize(60, 30) << QSize(300, 300) << false << true << false
                                                       << QRect(0, 0, 60, 30);
    }
    void picturePlacement()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, component);
        QFETCH(bool, stretch);
        QFETCH(bool, proportional);
        QFETCH(bool, center);
        QFETCH(QRect, drawn);
        TImage image;
        QImage p(picture, QImage::Format_RGB32);
        p.fill(Qt::blue);
        image.setImage(p);
        image.resize(component);
        image.setStretch(stretch);
        image.setProportional(proportional);
        image.setCenter(center);
        // The blue pixel at the centre of the expected rectangle shows that painting uses the same
        // rectangle that pictureRect reports.
        QCOMPARE(image.pictureRect(), drawn);
        const QImage seen = image.grab().toImage();
        QCOMPARE(seen.pixelColor(drawn.center()), QColor(Qt::blue));
    }

    void pictureSizesItself()
    {
        TImage image;
        // AutoSize is set before the picture is loaded, so the component takes the picture's 27 x
        // 23 size.
        image.setAutoSize(true);
        image.setPicture(picture(dir, "icon", {27, 23}, Qt::green));
        QCOMPARE(image.size(), QSize(27, 23));
        QCOMPARE(image.image().pixelColor(0, 0), QColor(Qt::green));
    }

    // A design picture takes its size from the file's header and is read when first drawn; a
    // file that is not a picture, or whose pixels are cut short, draws nothing and breaks nothing.
    void designPictureReadWhenFirstDrawn_data()
    {
        QImage noise(120, 90, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * y) & 255, (x + y) & 255));
        // The green top-left pixel lets the last check tell a drawn picture from background; the
        // noise keeps the PNG large, so half the file still holds the header but loses pixel data.
        noise.setPixel(0, 0, qRgb(0, 255, 0));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(noise.save(&buffer, "PNG"));

        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("readAtOnce");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("picture") << png << QSize(120, 90) << false << true;
        // A half file keeps its header, so the 120 x 90 size is known but decoding fails later;
        // for the last two rows no header can be read, so the size stays 10 x 10 and the image
        // counts as decoded at once.
        QTest::newRow("cut short") << png.left(png.size() / 2) << QSize(120, 90) << false << false;
        QTest::newRow("not a picture") << QByteArray("GIF89a, or anything else") << QSize(10, 10) << true << false;
        QTest::newRow("empty file") << QByteArray() << QSize(10, 10) << true << false;
    }
    void designPictureReadWhenFirstDrawn()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(bool, readAtOnce);
        QFETCH(bool, drawn);
        QFile file(dir.filePath(QStringLiteral("design.png")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();

        QWidget window;
        window.resize(200, 150);
        TImage image(&window);
        // The size is set before autoSize so that rows with no readable header keep exactly 10 x
        // 10.
        image.resize(10, 10);
        image.setAutoSize(true);
        image.setPicture(file.fileName());
        QCOMPARE(image.size(), size);
        QCOMPARE(image.isDecoded(), readAtOnce);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Showing the window brings the first paint, which reads the file; QTRY waits until that
        // has happened.
        QTRY_VERIFY(image.isDecoded());
        QCOMPARE(image.image().isNull(), !drawn);
        const QColor corner = image.grab().toImage().pixelColor(0, 0);
        // A picture that failed to decode leaves its corner in the window's palette colour.
        QCOMPARE(corner, drawn ? QColor(0, 255, 0) : window.palette().color(QPalette::Window));
    }

    void notebookPagesByIndexOrCaption()
    {
        TNotebook book;
        // Each page's caption is its window title, which is what activePage and setActivePage
        // match against.
        for (const char *caption : {"Examen", "Entrainement", "Correction", "Image"}) {
            auto *page = new QWidget;
            page->setWindowTitle(QLatin1String(caption));
            book.addWidget(page);
        }
        book.setPageIndex(3);
        QCOMPARE(book.activePage(), QStringLiteral("Image"));
        book.setActivePage(QStringLiteral("Entrainement"));
        QCOMPARE(book.pageIndex(), 1);
        // An unknown caption and an out-of-range index both leave the current page at 1.
        book.setActivePage(QStringLiteral("Nulle part"));
        QCOMPARE(book.pageIndex(), 1);
        book.setPageIndex(7);
        QCOMPARE(book.pageIndex(), 1);
    }
};

QTEST_MAIN(TestControls)
#include "TestControls.moc"
