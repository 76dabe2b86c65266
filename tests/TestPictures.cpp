#include "MetafileWriter.h"
#include "platform/pictures/ChildProcess.h"
#include "platform/pictures/Metafile.h"
#include "platform/pictures/PictureError.h"
#include "platform/pictures/Pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <mutex>
#include <semaphore>
#include <thread>
#include <unistd.h>

using namespace metafiles;
using namespace platform::pictures;

namespace {

QByteArray written(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, format).write(image))
        qFatal("cannot write the %s fixture", format);
    return bytes;
}

// 40 x 30: red above, green below (catches rows read upside down).
QImage twoBands()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(qRgb(220, 20, 20));
    for (int y = 15; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixel(x, y, qRgb(20, 200, 40));
    return image;
}

QByteArray bmpFixture() { return written(twoBands(), "bmp"); }
QByteArray jpegFixture() { return written(twoBands(), "jpeg"); }
QByteArray icoFixture()
{
    QImage image = twoBands().copy(0, 0, 32, 30).convertToFormat(QImage::Format_ARGB32);
    return written(image, "ico");
}

// 4 x 2 GIF, palette red, green, blue, white; rows 0 0 1 1 / 2 2 3 3. LZW with 3-bit codes only:
// a clear code after every two pixels keeps the table from growing.
QByteArray gifFixture()
{
    QByteArray b("GIF89a");
    put16(b, 4);
    put16(b, 2);
    b.append(char(0x81)).append('\0').append('\0');
    b.append(QByteArray::fromHex("ff0000" "00ff00" "0000ff" "ffffff"));
    b.append(char(0x2C));
    put16(b, 0);
    put16(b, 0);
    put16(b, 4);
    put16(b, 2);
    b.append('\0').append(char(2));
    const int codes[] = {4, 0, 0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 5};
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    for (int code : codes) {
        bits |= quint32(code) << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    }
    if (count > 0)
        data.append(char(bits & 0xFF));
    b.append(char(data.size())).append(data).append('\0').append(char(0x3B));
    return b;
}

// 80 x 60 at 96 dpi: a pure red rectangle from (20, 10) to (60, 40), nothing else drawn.
QByteArray wmfPlaceableFixture()
{
    WmfWriter w;
    w.filledRectangle(qRgb(255, 0, 0), 20, 10, 60, 40);
    return w.placeable(0, 0, 80, 60, 96);
}

// The same picture in the anisotropic mapping most drawing programs write, with the window
// origin at the frame's corner and ten logical units per pixel.
QByteArray wmfMappedFixture()
{
    WmfWriter w;
    w.record(0x0103, {8});          // SETMAPMODE anisotropic
    w.record(0x020B, {100, 100});   // SETWINDOWORG (y, x)
    w.record(0x020C, {600, 800});   // SETWINDOWEXT (y, x)
    w.filledRectangle(qRgb(255, 0, 0), 300, 200, 700, 500);
    return w.placeable(100, 100, 900, 700, 960);
}

// Without the placeable header there is no frame: the picture is what is drawn.
QByteArray wmfPlainFixture()
{
    WmfWriter w;
    w.filledRectangle(qRgb(255, 0, 0), 20, 10, 60, 40);
    return w.plain();
}

// 80 x 60 (frame 21.16 x 15.87 mm), a rectangle in (200, 30, 40) from (20, 10) to (60, 40).
QByteArray emfFixture()
{
    EmfWriter e;
    e.filledRectangle(qRgb(200, 30, 40), 20, 10, 60, 40);
    return e.build(QRect(QPoint(0, 0), QPoint(79, 59)), QRect(QPoint(0, 0), QPoint(2116, 1587)));
}

// Metafiles found by fuzzing: a drawing of enormous extent behind a tiny SVG (two), a run-length
// bitmap that never ends (EMF) and a bitmap that keeps libwmf busy (WMF).
const QByteArray emfHugeExtent1 = QByteArray::fromHex(
    "010000005800000000000000000000004f0000003b00000000ffffffff00676c7970682d6469000020454d4600000100"
    "fc0100000b0000000200000000000000500000003c000000030000000a000a003205ec001e0032005700000028000000"
    "ffffffff00000000020000005000000014000000880000000000000000000000500000003c0000002800626466000000"
    "0000000000080000802b000000180000030000280000001000000000000000000000000000000000000000000e000000"
    "14000000ff00000e0000000000000000");
const QByteArray emfHugeExtent2 = QByteArray::fromHex(
    "010000005800000000000000000000004f0000003b0000000000000000fa0000440800003306000020454d4600000119"
    "0200000000000000020000000000000000000000000000000004000000676c7970682d64696374002700000018000000"
    "01000000090000001e0010001e0000002a00000018000000280000000a00ff0f46000000310000005900000028000000"
    "0000000000000000500000000ac81e0049000000250000000c00000001000000050000000c00000008000080d4ff0000"
    "1800000005000000050000001e0010001e0000002a00000018000000280000000a000000460000003000000059000000"
    "280000000000000000000000500000003c000000240000000a000a003200040000000000000000002800000000000000"
    "00000000500000003c00000003000000050005003000d104000000000000000088000000010600000000fd0001f70000"
    "3c00000423d24b0100c060000069756d003c212d2d000000c1097e00500000000002abf4000028000000000029000000"
    "0000500000003c000000030000000500050000444661534b692d4200008000000000013b690048000000080000001100"
    "0000880000000000000000000000500000003c000e00000014000000000000001000000014000000");
const QByteArray emfEndlessRle4 = QByteArray::fromHex(
    "010000005800000000000000000000004f0000003b0000000000000000000000440800003306000020454d4600000100"
    "fc0100000b000000020000000000000000000000000000000004000000676c7970682d64696374002700000018000000"
    "010000fcfefffffff544464b61692d53420000000c00000001000000050000000c00000008000080d4ff000018000000"
    "05000000050000001e0010001e0000002a00000018000000280000000a44464b61692d53420000004600000030000000"
    "56000000280000000000000000000000500000003c000000030000000a000a00320014001e0032005700000028000000"
    "0000000000000000500000003800000003000000050005003000d1000800000051000000880000000600010000000000"
    "01f700003c00000028004d696e674d656469756d0000000000000006c1007e0050000000020000000200000050000000"
    "28000000788701003500f8ff000009002000cc001e0000001e0000002800000002000000020000000000000000000000"
    "00000000000000000000ff00ff000000ff0000ffffff00000e0000001400000000001f00001000000014000000");
// Well-formed records, a polyline reaching 25698 units below an 80 x 60 picture drawn 1716 x 4096.
const QByteArray emfHugeExtentWellFormed = QByteArray::fromHex(
    "010000005800000000000000000000004f0000003b00000000000000000000005ab1000055a7010020454d4600000100"
    "bc000000030000000200000000000000000000000000000000040000000300000f010000cb0000005700000050000000"
    "00000000000000004f0000003b0000000d0000008800000000000000500000003c000000280062646600000000080000"
    "802b00000018000003000028000000100e000000140000000e00000014000000000000001000000014000000");
const QByteArray wmfBusyBitmap = QByteArray::fromHex(
    "d7cdc69a0000000000004ffd3cf5ff00000000001d57010009000003920000000300260000000000040000000d010800"
    "050000000c023c08500007000000fc0200000000ff000000040000002d01020008000000210503006162630014000500"
    "29000000410b200000002d01020008000000210503003208f50000000000290000004102cc0000021800000000001000"
    "0000000000002000000000000000000000000000ff00ff00fbfffe0000ffffff0000030000000000");

int inkedPixels(const QImage &image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 0;
    return inked;
}

QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray b(size, '\0');
    for (char &c : b)
        c = char(random.bounded(256));
    return b;
}

bool near(QColor a, QColor b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

// ---- Work for conversion children (they run it before the test's main, and end there) ----

const QByteArray &largeResult()
{
    static const QByteArray bytes(3 << 20, 'x');
    return bytes;
}

// The input names a behaviour, then a blank and any padding: 0 gives its result, 1 a large
// result, 2 fails with a reason, 3 crashes, 4 aborts, 5 loops, 6 blocks, 7 allocates without end,
// 8 gives too much, 9 throws, 10 exits without an answer, 11 works for 1.5 s of processor time and
// gives its result, 12 gives its result once the program has opened and closed the named pipe
// whose path follows the blank.
const ChildJob behaviourJob("test behaviour", [](const QByteArray &input) -> QByteArray {
    switch (input.left(input.indexOf(' ')).toInt()) {
    case 0: return "<svg/>";
    case 1: return largeResult();
    case 2: throw PictureError("no such drawing");
    case 3: std::raise(SIGSEGV); return {};
    case 4: std::abort();
    case 5: for (volatile unsigned long i = 0;;) { const unsigned long next = i + 1; i = next; }
    case 6: ::pause(); return {};
    case 7:
        for (;;) {
            char *p = static_cast<char *>(std::malloc(16 << 20));
            if (!p)
                throw std::bad_alloc(); // refused by the limit: the child gives up, as a library would
            std::memset(p, 1, 16 << 20);
        }
    case 8: return QByteArray(8 << 20, 'x');
    case 10: ::_exit(0);
    case 11: {
        const auto used = [] {
            timespec t{};
            ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
            return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
        };
        for (const qint64 start = used(); used() - start < 1500;) {
        }
        return "<svg/>";
    }
    case 12: {
        const int fd = ::open(input.mid(input.indexOf(' ') + 1).constData(), O_RDONLY | O_CLOEXEC);
        char byte;
        while (fd >= 0 && ::read(fd, &byte, 1) > 0) {
        }
        return "<svg/>";
    }
    default: throw std::runtime_error("thrown in the child");
    }
});

const ChildJob noiseJob("test noise", [](const QByteArray &) -> QByteArray {
    ::write(STDERR_FILENO, "noise\n", 6);
    ::write(STDOUT_FILENO, "noise\n", 6);
    return "ok";
});

// Loads the picture named by the input; gives "picture" or the loader's error.
const ChildJob loadJob("test load", [](const QByteArray &input) -> QByteArray {
    try {
        loadPicture(QString::fromUtf8(input));
        return "picture";
    } catch (const PictureError &e) {
        return QByteArray("error: ") + e.what();
    }
});

// Held by another thread of the test while a child starts.
std::mutex heldElsewhere;

const ChildJob lockJob("test lock", [](const QByteArray &) -> QByteArray {
    return heldElsewhere.try_lock() ? "free" : "held";
});

// Gives the child's process number; a child of this job is started in advance.
const ChildJob pidJob("test pid", [](const QByteArray &) -> QByteArray {
    return QByteArray::number(::getpid());
}, ChildJob::Start::InAdvance);

// The children of this process and their states ('Z': ended, not yet waited for), from /proc.
QMap<qint64, char> childStates()
{
    QMap<qint64, char> found;
    const QString self = QString::number(::getpid());
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!entry.front().isDigit() || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1] == self.toLatin1())
            found.insert(entry.toLongLong(), fields[0].front());
    }
    return found;
}

// The children of this process that have not ended.
QList<qint64> childProcesses()
{
    QList<qint64> found;
    const QMap<qint64, char> states = childStates();
    for (auto it = states.begin(); it != states.end(); ++it)
        if (it.value() != 'Z')
            found.append(it.key());
    return found;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Loads, or returns the PictureError's text in `error`.
    static QImage tryLoad(const QString &path, QString *error)
    {
        try {
            return loadPicture(path);
        } catch (const PictureError &e) {
            *error = QString::fromUtf8(e.what());
            return {};
        }
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void decodes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QPoint>("probe2");
        QTest::addColumn<QColor>("colour2");
        QTest::addColumn<int>("tolerance");

        const QColor red(220, 20, 20), green(20, 200, 40), clear(0, 0, 0, 0);
        struct Fixture {
            const char *label, *extension;
            QByteArray bytes;
            QSize size;
            QPoint probe;
            QColor colour;
            QPoint probe2;
            QColor colour2;
            int tolerance;
        };
        const Fixture fixtures[] = {
            {"bmp", "bmp", bmpFixture(), {40, 30}, {20, 5}, red, {20, 25}, green, 0},
            {"ico", "ico", icoFixture(), {32, 30}, {20, 5}, red, {20, 25}, green, 0},
            {"jpeg", "jpg", jpegFixture(), {40, 30}, {20, 5}, red, {20, 25}, green, 12},
            {"gif", nullptr, gifFixture(), {4, 2}, {0, 0}, QColor(255, 0, 0), {3, 1}, QColor(255, 255, 255), 0},
            {"placeable wmf", "wmf", wmfPlaceableFixture(), {80, 60}, {40, 25}, QColor(255, 0, 0), {8, 50}, clear, 0},
            {"mapped wmf", "wmf", wmfMappedFixture(), {80, 60}, {40, 25}, QColor(255, 0, 0), {70, 5}, clear, 0},
            {"plain wmf", "wmf", wmfPlainFixture(), {41, 31}, {20, 15}, QColor(255, 0, 0), {2, 2}, QColor(255, 0, 0), 0},
            {"emf", "emf", emfFixture(), {80, 60}, {40, 25}, QColor(200, 30, 40), {8, 50}, clear, 0},
        };
        for (const Fixture &f : fixtures) {
            if (f.extension) {
                QTest::addRow("%s by extension", f.label)
                    << QStringLiteral("picture.%1").arg(QLatin1String(f.extension)) << f.bytes << f.size
                    << f.probe << f.colour << f.probe2 << f.colour2 << f.tolerance;
                QTest::addRow("%s, extension in capitals", f.label)
                    << QStringLiteral("PICTURE.%1").arg(QLatin1String(f.extension).toString().toUpper())
                    << f.bytes << f.size << f.probe << f.colour << f.probe2 << f.colour2 << f.tolerance;
            }
            QTest::addRow("%s by content", f.label) << QStringLiteral("picture") << f.bytes << f.size << f.probe
                                                    << f.colour << f.probe2 << f.colour2 << f.tolerance;
        }
        QTest::newRow("jpeg extension") << "photo.JPEG" << jpegFixture() << QSize(40, 30) << QPoint(20, 5)
                                        << red << QPoint(20, 25) << green << 12;
    }
    void decodes()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(QPoint, probe);
        QFETCH(QColor, colour);
        QFETCH(QPoint, probe2);
        QFETCH(QColor, colour2);
        QFETCH(int, tolerance);
        const QString path = write(QStringLiteral("decodes/%1/%2").arg(QTest::currentDataTag(), name), bytes);
        const QImage image = loadPicture(path);
        QCOMPARE(image.size(), size);
        QVERIFY2(near(image.pixelColor(probe), colour, tolerance),
                 qPrintable(image.pixelColor(probe).name(QColor::HexArgb)));
        QVERIFY2(near(image.pixelColor(probe2), colour2, tolerance),
                 qPrintable(image.pixelColor(probe2).name(QColor::HexArgb)));
    }

    // libwmf copies text strings into its SVG as they are: Windows-1252 bytes, '<' and '&'
    // unescaped. Such a picture must still load, with its text drawn.
    void wmfTextWithMarkupCharacters()
    {
        WmfWriter w;
        w.record(0x0103, {8});
        w.record(0x020C, {60, 80});
        w.record(0x02FB, {-40, 0, 0, 0, 400, 0, 0, 0, 0, 0x5241, 0x4149, 0x004C}); // CREATEFONTINDIRECT, ARIAL
        w.record(0x012D, {0});
        w.record(0x0209, {0, 0}); // SETTEXTCOLOR black
        const QByteArray text("A\xE9<&b");
        QByteArray parameters;
        put16(parameters, int(text.size()));
        parameters.append(text).append('\0');
        put16(parameters, 10); // y
        put16(parameters, 5);  // x
        w.rawRecord(0x0521, parameters); // TEXTOUT
        const QString path = write(QStringLiteral("text.wmf"), w.placeable(0, 0, 80, 60, 96));
        const QImage image = loadPicture(path);
        QCOMPARE(image.size(), QSize(80, 60));
        QVERIFY2(inkedPixels(image) > 10, "the text was not drawn");
    }

    void refusedAndMissing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // empty: the file is not created
        QTest::addColumn<QString>("reason");
        QTest::newRow("png extension") << "pic.png" << written(twoBands(), "png") << "extension";
        QTest::newRow("gif extension") << "pic.gif" << gifFixture() << "extension";
        QTest::newRow("text extension") << "notes.txt" << QByteArray("BM") << "extension";
        QTest::newRow("missing file") << "absent.bmp" << QByteArray() << "not found";
        QTest::newRow("missing, no extension") << "absent" << QByteArray() << "not found";
        QTest::newRow("png without extension") << "pngdata" << written(twoBands(), "png") << "not recognised";
        QTest::newRow("empty file") << "empty.bmp" << QByteArray("", 0) << "empty";
    }
    void refusedAndMissing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = dir.filePath(QStringLiteral("refused/%1/%2").arg(QTest::currentDataTag(), name));
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!bytes.isNull())
            write(QStringLiteral("refused/%1/%2").arg(QTest::currentDataTag(), name), bytes);
        QString error;
        const QImage image = tryLoad(path, &error);
        QVERIFY(image.isNull());
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    void folderIsNotAPicture()
    {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder.bmp")));
        QString error;
        QVERIFY(tryLoad(dir.filePath(QStringLiteral("folder.bmp")), &error).isNull());
        QVERIFY2(error.contains(QLatin1String("not a picture file")), qPrintable(error));
    }

    void damaged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");

        QByteArray hugeBmp = bmpFixture();
        set32(hugeBmp, 18, 100000);
        set32(hugeBmp, 22, 100000);
        QByteArray hugeIco = icoFixture();
        set32(hugeIco, 6 + 12, 0x7FFFFFF0); // the directory entry's data offset
        QByteArray hugeJpeg = jpegFixture();
        const qsizetype sof = hugeJpeg.indexOf("\xFF\xC0");
        hugeJpeg[sof + 5] = char(0xFF); // height 65 280 and width 65 280
        hugeJpeg[sof + 7] = char(0xFF);
        QByteArray hugeGif = gifFixture();
        hugeGif[6] = hugeGif[7] = hugeGif[8] = hugeGif[9] = char(0xFF);
        hugeGif[0x1E] = hugeGif[0x1F] = hugeGif[0x20] = hugeGif[0x21] = char(0xFF); // the image too

        const QByteArray wmf = wmfPlaceableFixture();
        QByteArray wmfHugeRecordTable = wmf;
        set32(wmfHugeRecordTable, 22 + 12, 0x7FFFFFFF); // largest record, in words
        QByteArray wmfHugeRecord = wmf;
        set32(wmfHugeRecord, 22 + 18, 0x40000000); // first record's size
        QByteArray wmfNoInch = wmf;
        wmfNoInch[14] = wmfNoInch[15] = '\0';
        QByteArray wmfNoSize = WmfWriter{}.placeable(10, 10, 10, 50, 96);
        QByteArray wmfNothingDrawn = WmfWriter{}.plain();

        const QByteArray emf = emfFixture();
        QByteArray emfHugeRecord = emf;
        set32(emfHugeRecord, 88 + 4, 0x7FFFFFF0);
        QByteArray emfOddRecord = emf;
        set32(emfOddRecord, 88 + 4, 6);
        QByteArray emfTwoHeaders = emf;
        emfTwoHeaders.insert(88, emf.left(88));
        QByteArray emfNoEnd = emf.left(emf.size() - 20);

        const struct {
            const char *tag;
            const char *name;
            QByteArray bytes;
        } rows[] = {
            {"bmp truncated", "a.bmp", bmpFixture().left(40)},
            {"bmp random", "a.bmp", "BM" + randomBytes(500, 1)},
            {"bmp absurd size", "a.bmp", hugeBmp},
            {"ico truncated", "a.ico", icoFixture().left(30)},
            {"ico random", "a.ico", QByteArray("\0\0\1\0\1\0", 6) + randomBytes(500, 2)},
            {"ico data far away", "a.ico", hugeIco},
            {"jpeg truncated", "a.jpg", jpegFixture().left(20)},
            {"jpeg random", "a.jpg", "\xFF\xD8\xFF" + randomBytes(500, 3)},
            {"jpeg absurd size", "a.jpg", hugeJpeg},
            {"gif truncated", "gif", gifFixture().left(13)},
            {"gif random", "gif", "GIF89a" + randomBytes(500, 4)},
            {"gif absurd size", "gif", hugeGif},
            {"wmf truncated", "a.wmf", wmf.left(wmf.size() - 8)},
            {"wmf header only", "a.wmf", wmf.left(30)},
            {"wmf random", "a.wmf", randomBytes(500, 5)},
            {"wmf random records", "a.wmf", wmf.left(40) + randomBytes(500, 6)},
            {"wmf absurd largest record", "a.wmf", wmfHugeRecordTable},
            {"wmf absurd record", "a.wmf", wmfHugeRecord},
            {"wmf no units per inch", "a.wmf", wmfNoInch},
            {"wmf empty frame", "a.wmf", wmfNoSize},
            {"plain wmf drawing nothing", "a.wmf", wmfNothingDrawn},
            {"emf truncated", "a.emf", emf.left(emf.size() / 2)},
            {"emf without end record", "a.emf", emfNoEnd},
            {"emf random", "a.emf", randomBytes(500, 7)},
            {"emf random records", "a.emf", emf.left(88) + randomBytes(500, 8)},
            {"emf absurd record", "a.emf", emfHugeRecord},
            {"emf record size not in words", "a.emf", emfOddRecord},
            {"emf second header", "a.emf", emfTwoHeaders},
            {"random without extension", "noext", randomBytes(500, 9)},
        };
        for (const auto &row : rows)
            QTest::newRow(row.tag) << QString::fromLatin1(row.name) << row.bytes;
    }
    void damaged()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = write(QStringLiteral("damaged/%1/%2").arg(QTest::currentDataTag(), name), bytes);
        QString error;
        const QImage image = tryLoad(path, &error);
        QVERIFY2(image.isNull(), "a damaged picture was accepted");
        QVERIFY(!error.isEmpty());
    }

    // The converter reads what a record's type, counts and offsets announce: a record holding less
    // is refused before it gets there (by the child, which gives its reason), and the same record
    // whole is drawn. The layouts that real writers produce are among them, down to their quirks (a
    // description right after the original 88-byte header; bitmaps without a colour table or with
    // a short one). The checks cost what the records hold, whatever sizes they declare.
    void emfRecordsHoldTheirContents_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal"); // null: the picture loads
        QTest::addColumn<QColor>("centre"); // of a picture; invalid: not looked at
        const auto emf = [](int type, const QByteArray &parameters) {
            EmfWriter e;
            e.rawRecord(type, parameters);
            return e.build(QRect(0, 0, 80, 60), QRect(0, 0, 2116, 1587));
        };
        const auto words = [](std::initializer_list<qint64> values) {
            QByteArray b;
            for (qint64 v : values)
                put32(b, v);
            return b;
        };
        const auto shorts = [](std::initializer_list<int> values) {
            QByteArray b;
            for (int v : values)
                put16(b, v);
            return b;
        };
        const QByteArray arc = words({10, 10, 70, 50, 70, 30, 10, 30}); // box, start, end
        const QByteArray polygons = words({0, 0, 80, 60, 2, 6, 3, 3}) + shorts({10, 10, 30, 10, 20, 30, 40, 10, 60, 10, 50, 30});
        const QByteArray polygonsMiscounted = words({0, 0, 80, 60, 2, 6, 3, 30}) + shorts({10, 10, 30, 10, 20, 30, 40, 10, 60, 10, 50, 30});
        const QByteArray dib = photoDib(4, 4); // 40-byte header, rows of 12 bytes
        const auto stretched = [&](int bitsLength) {
            return words({0, 0, 80, 60, 0, 0, 0, 0, 4, 4, 80, 40, 120, bitsLength, 0, 0x00CC0020, 80, 60}) + dib.left(40 + bitsLength);
        };
        QByteArray font = words({0, -12, 0, 0, 0, 400}) + QByteArray(8, '\0') + QByteArray("A\0r\0i\0a\0l\0", 10);
        font = words({1}) + font + QByteArray(92 - font.size(), '\0'); // object index, plain logical font
        const auto pen = [&](int styles) { return words({1, 0, 0, 0, 0, 0x10000, 2, 0, 0, 0, styles}); };
        const QString text = QStringLiteral("Abc");
        const auto textOut = [&](int characters) {
            QByteArray b = words({0, 0, 80, 60, 1, 0, 0, 10, 20, characters, 76, 0, 0, 0, 80, 60, 0});
            b.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
            return b + QByteArray(2, '\0');
        };
        QByteArray describedHeader = emf(43, words({10, 10, 70, 50}));
        set32(describedHeader, 60, 4);  // four characters of description...
        set32(describedHeader, 64, 84); // ...from inside the header to beyond it

        // The original 88-byte header followed by its description (31 characters), as drawing
        // programs of that time write it; cut, the description runs past the header.
        const QString description = QStringLiteral("Metafile Writer 2.1\0Carte\0\0\0\0\0\0\0");
        EmfWriter drawing;
        for (int i = 0; i < 3; ++i) // libemf2svg wants the file to go on some way past the description
            drawing.filledRectangle(qRgb(200, 30, 40), 20 + i, 10, 60, 40);
        const QByteArray oldHeader = drawing.build(QRect(0, 0, 80, 60), QRect(0, 0, 2116, 1587), description);
        QByteArray oldHeaderCut = oldHeader;
        set32(oldHeaderCut, 60, 40);

        // Bitmap transfers: the bitmap's header and colour table, then its pixels, inside the record
        // but for the `missing` bytes at its end.
        const auto bitBlt = [&](int type, const QByteArray &bitmap, int tableBytes, int usage, int missing = 0) {
            const int fixed = type == 81 ? 80 : type == 76 ? 100 : 108;
            const qint64 offBmi = fixed, cbBmi = 40 + tableBytes, offBits = offBmi + cbBmi, cbBits = bitmap.size() - cbBmi;
            QByteArray r = words({0, 0, 79, 59});
            if (type == 81) {
                r += words({0, 0, 0, 0, 10, 10, offBmi, cbBmi, offBits, cbBits, usage, 0x00CC0020, 80, 60});
            } else {
                r += words({0, 0, 80, 60, 0x00CC0020, 0, 0, 0x3F800000, 0, 0, 0x3F800000, 0, 0, 0xFFFFFF, usage, offBmi, cbBmi, offBits, cbBits});
                if (type == 77)
                    r += words({10, 10});
            }
            return emf(type, padded(r + bitmap.left(bitmap.size() - missing)));
        };
        // 10 x 10 at 8 bits whose header counts no colours but whose table holds 100, one for each
        // pixel, the pixels right after it (libUEMF writes them so): every pixel uses entry 99,
        // blue. Cut: a pixel names entry 255, whose place lies beyond the record.
        QByteArray table;
        for (int i = 0; i < 100; ++i)
            put32(table, i == 99 ? 0x0000FF : 0x00FF00);
        QByteArray pixels;
        for (int y = 0; y < 10; ++y)
            pixels += QByteArray(10, char(99)) + QByteArray(2, '\0');
        const QByteArray shortTable = bitmapHeader(10, 10, 8, 0, 120, 0) + table + pixels;
        QByteArray shortTableFar = shortTable;
        shortTableFar[shortTableFar.size() - 3] = char(255);
        // A PNG picture inside (bit count 0, compression 5), drawn top-down.
        QImage redSquare(10, 10, QImage::Format_RGB32);
        redSquare.fill(qRgb(255, 0, 0));
        const QByteArray pngInside = bitmapHeader(10, -10, 0, 5, int(written(redSquare, "png").size()), 0) + written(redSquare, "png");
        // A brush of 8 x 8 at one bit without a table (DIB_PAL_INDICES), then a rectangle in it.
        const auto monoBrush = [&](int pixelBytes) {
            EmfWriter e;
            e.rawRecord(93, words({1, 2, 32, 40, 72, 32}) + bitmapHeader(8, 8, 1, 0, 32, 0) + QByteArray(pixelBytes, '\x55'));
            e.record(37, {1});
            e.record(43, {10, 10, 70, 50});
            return e.build(QRect(0, 0, 80, 60), QRect(0, 0, 2116, 1587));
        };
        // Two colours as palette indices of 16 bits (DIB_PAL_COLORS), 4 bytes in all.
        QByteArray indices;
        put16(indices, 0);
        put16(indices, 1);
        QByteArray monoPixels;
        for (int y = 0; y < 10; ++y)
            put32(monoPixels, 0x0000C0FF);
        const QByteArray paletteColours = bitmapHeader(10, 10, 1, 0, 40, 2) + indices + monoPixels;
        QByteArray paletteColoursCut = paletteColours;
        set32(paletteColoursCut, 32, 3); // three entries counted, two stored

        // A bitmap of one pixel at 4 bits naming colour 5, blue; announced, or only present at the
        // end of a record that announces no bitmap (the converter reads a header there all the
        // same, and the colour beyond the record).
        QByteArray sixteen;
        for (int i = 0; i < 16; ++i)
            put32(sixteen, i == 5 ? 0x0000FF : 0x00FF00);
        const QByteArray onePixel = bitmapHeader(1, 1, 4, 0, 4, 0) + sixteen + words({0x50});
        const QByteArray unannounced = words({0, 0, 79, 59, 0, 0, 0, 0, 10, 10, 80, 0, 0, 0, 0, 0x00CC0020, 80, 60}) + bitmapHeader(1, 1, 4, 0, 4, 0);

        const QColor any, blue(0, 0, 255), red(255, 0, 0);
        const struct {
            const char *tag;
            QByteArray whole, cut;
            QColor centre;
        } rows[] = {
            {"arc", emf(45, arc), emf(45, arc.left(24)), any},
            {"chord", emf(46, arc), emf(46, arc.left(16)), any},
            {"poly-polygon", emf(91, polygons), emf(91, polygonsMiscounted), any},
            {"poly-polygon, points missing", emf(91, polygons), emf(91, polygons.left(polygons.size() - 8)), any},
            {"stretched bitmap", emf(81, stretched(48)), emf(81, stretched(36)), any},
            {"font", emf(82, font), emf(82, font.left(60)), any},
            {"extended pen", emf(95, pen(0)), emf(95, pen(4)), any},
            {"text", emf(84, textOut(3)), emf(84, textOut(40)), any},
            {"header description", emf(43, words({10, 10, 70, 50})), describedHeader, any},
            {"original header with its description after it", oldHeader, oldHeaderCut, QColor(200, 30, 40)},
            {"bit-block transfer, short colour table", bitBlt(76, shortTable, 400, 0), bitBlt(76, shortTableFar, 400, 0), blue},
            {"stretched transfer, short colour table", bitBlt(77, shortTable, 400, 0), bitBlt(77, shortTable, 400, 0, 24), blue},
            {"stretched bitmap, short colour table", bitBlt(81, shortTable, 400, 0), bitBlt(81, shortTableFar, 400, 0), blue},
            {"stretched bitmap, PNG inside", bitBlt(81, pngInside, 0, 0), bitBlt(81, pngInside, 0, 0, 20), red},
            {"stretched bitmap, palette indices of 16 bits", bitBlt(81, paletteColours, 4, 1), bitBlt(81, paletteColoursCut, 4, 1), any},
            {"brush without colour table", monoBrush(32), monoBrush(16), any},
            {"stretched bitmap, header not announced", bitBlt(81, onePixel, 64, 0), emf(81, unannounced), blue},
        };
        for (const auto &row : rows) {
            QTest::addRow("%s whole", row.tag) << row.whole << QString() << row.centre;
            QTest::addRow("%s cut", row.tag) << row.cut << "EMF: damaged EMF record (shorter than its contents)" << any;
        }
        // Bitmaps of no width: no pixel to read, whatever height they declare (the converter then
        // gives up on the height itself). A check row by row would take minutes.
        EmfWriter tall;
        for (int i = 0; i < 200; ++i)
            tall.rawRecord(81, words({0, 0, 79, 59, 0, 0, 0, 0, 0, 0, 80, 44, 0, 0, 0, 0x00CC0020, 80, 60})
                               + bitmapHeader(0, 0x7FFFFFFF, 8, 0, 0, 0) + words({0x0000FF}));
        QTest::newRow("stretched bitmaps of no width and 2^31 - 1 rows")
            << tall.build(QRect(0, 0, 80, 60), QRect(0, 0, 2116, 1587)) << "EMF: damaged EMF data" << any;
    }
    void emfRecordsHoldTheirContents()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        QFETCH(QColor, centre);
        QString error;
        const QImage image = tryLoad(write(QStringLiteral("records/%1.emf").arg(QTest::currentDataTag()), bytes), &error);
        if (refusal.isNull())
            QVERIFY2(!image.isNull(), qPrintable(error));
        else
            QVERIFY2(image.isNull() && error == refusal, qPrintable(error));
        if (centre.isValid())
            QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), centre);
    }

    // A metafile may declare any size; it is drawn no larger than the cap, proportions kept.
    void hugeMetafilesAreScaledDown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        WmfWriter w;
        w.filledRectangle(qRgb(255, 0, 0), -32000, -16000, 32000, 16000);
        QTest::newRow("wmf") << "big.wmf" << w.placeable(-32768, -16384, 32767, 16383, 1) << QSize(4096, 2048);
        EmfWriter e;
        e.filledRectangle(qRgb(255, 0, 0), 0, 0, 100, 50);
        QTest::newRow("emf") << "big.emf"
                             << e.build(QRect(0, 0, 101, 51), QRect(QPoint(0, 0), QPoint(2000000000, 1000000000)))
                             << QSize(4096, 2048);
    }
    void hugeMetafilesAreScaledDown()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        const QImage image = loadPicture(write(name, bytes));
        QCOMPARE(image.size(), size);
        QCOMPARE(image.pixelColor(size.width() / 2, size.height() / 2), QColor(255, 0, 0));
    }

    // Bytes changed at random in the records of good metafiles: each load gives a picture within
    // the cap or a PictureError, and the program goes on (the sanitizer build watches our side).
    void mutatedMetafiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("headerSize");
        QTest::newRow("wmf") << "m.wmf" << wmfMappedFixture() << 22 + 18;
        QTest::newRow("plain wmf") << "m.wmf" << wmfPlainFixture() << 18;
        QTest::newRow("emf") << "m.emf" << emfFixture() << 88;
    }
    void mutatedMetafiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, headerSize);
        QRandomGenerator random(42);
        int pictures = 0;
        int errors = 0;
        for (int round = 0; round < 60; ++round) {
            QByteArray mutated = bytes;
            const int changes = 1 + random.bounded(4);
            for (int i = 0; i < changes; ++i)
                mutated[headerSize + random.bounded(int(mutated.size()) - headerSize)] = char(random.bounded(256));
            const QString path = write(QStringLiteral("mutated/%1/%2/%3").arg(QTest::currentDataTag()).arg(round).arg(name), mutated);
            QString error;
            const QImage image = tryLoad(path, &error);
            if (image.isNull()) {
                QVERIFY(!error.isEmpty());
                ++errors;
            } else {
                QVERIFY(image.width() <= MaxMetafileSide && image.height() <= MaxMetafileSide);
                ++pictures;
            }
        }
        qInfo("%d pictures, %d refused", pictures, errors);
    }

    // Each ends with a picture error, refused by the record checks or stopped by the converter's
    // processor limit (its own processor time, however busy the machine), and while the converter
    // works the program's timers go on (a window keeps painting).
    void slowMetafilesEnd_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("emf drawing of enormous extent") << "a.emf" << emfHugeExtent1 << "shorter than its contents";
        QTest::newRow("emf drawing of enormous extent, curves") << "a.emf" << emfHugeExtent2 << "shorter than its contents";
        QTest::newRow("emf drawing of enormous extent, well-formed") << "a.emf" << emfHugeExtentWellFormed << "stopped (signal 27)";
        QTest::newRow("emf run-length bitmap without end") << "a.emf" << emfEndlessRle4 << "shorter than its contents";
        QTest::newRow("wmf bitmap keeping the converter busy") << "a.wmf" << wmfBusyBitmap << "stopped (signal 27)";
    }
    void slowMetafilesEnd()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = write(QStringLiteral("slow/%1/%2").arg(QTest::currentDataTag(), name), bytes);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start(20);
        QElapsedTimer clock;
        clock.start();
        QString error;
        const QImage image = tryLoad(path, &error);
        const qint64 elapsed = clock.elapsed();
        QVERIFY(image.isNull());
        QVERIFY2(error.contains(reason), qPrintable(error));
        if (elapsed > 200)
            QVERIFY2(ticks > 0, "no event was handled during the conversion");
        qInfo("%s after %lld ms", qPrintable(error), elapsed);
    }

    // Pictures as heavy as teachers use load within the converter's limits. One conversion follows
    // large image work of the program's own (Qt hands that to its worker threads, whose locks a
    // converter in a copy of the program could find held).
    void largeRealisticMetafilesLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("busyBefore");
        QTest::addColumn<int>("inkPercent"); // at least
        QTest::newRow("clip art wmf") << "a.wmf" << clipArtWmf() << QSize(800, 600) << false << 25;
        QTest::newRow("photograph in a wmf") << "a.wmf" << photoWmf() << QSize(1024, 768) << false << 25;
        QTest::newRow("photograph in a wmf, after image work") << "a.wmf" << photoWmf() << QSize(1024, 768) << true << 25;
        QTest::newRow("photograph in an emf") << "a.emf" << photoEmf() << QSize(1024, 768) << false << 25;
        QTest::newRow("technical drawing emf") << "a.emf" << drawingEmf() << QSize(1000, 800) << false << 25;
        for (int points : {5000, 20000}) {
            QTest::addRow("curve of %d points, emf", points) << "a.emf" << curveEmf(points) << QSize(1000, 800) << false << 1;
            QTest::addRow("curve of %d points, wmf", points) << "a.wmf" << curveWmf(points) << QSize(1000, 800) << false << 1;
        }
    }
    void largeRealisticMetafilesLoad()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(bool, busyBefore);
        QFETCH(int, inkPercent);
        const QString path = write(QStringLiteral("realistic/%1/%2").arg(QTest::currentDataTag(), name), bytes);
        if (busyBefore) {
            QImage work(2048, 2048, QImage::Format_RGB32);
            work.fill(Qt::gray);
            QVERIFY(!work.convertToFormat(QImage::Format_RGB888).isNull());
        }
        QElapsedTimer clock;
        clock.start();
        QString error;
        const QImage image = tryLoad(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        qInfo("%lld ms, %.1f MiB", qint64(clock.elapsed()), double(bytes.size()) / (1 << 20));
        QCOMPARE(image.size(), size);
        QVERIFY(inkedPixels(image) > size.width() * size.height() / 100 * inkPercent);
    }

    void renderSize_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QSize>("size");
        QTest::newRow("natural") << 80.4 << 59.6 << QSize(80, 60);
        QTest::newRow("below one pixel") << 0.2 << 10.0 << QSize(1, 10);
        QTest::newRow("wide") << 1e9 << 1e6 << QSize(4096, 4);
        QTest::newRow("tall") << 100.0 << 8192.0 << QSize(50, 4096);
        QTest::newRow("zero") << 0.0 << 10.0 << QSize();
        QTest::newRow("negative") << 10.0 << -3.0 << QSize();
        QTest::newRow("infinite") << qInf() << 10.0 << QSize();
        QTest::newRow("not a number") << qQNaN() << 10.0 << QSize();
    }
    void renderSize()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QSize, size);
        QCOMPARE(metafileRenderSize(width, height), size);
    }

    // The conversion child: whatever it does, the program gets bytes or a PictureError. Its
    // processor time follows the size of its input; and an answer that has come is kept, however
    // long the program's own handlers take meanwhile.
    void childResults_data()
    {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<int>("inputMiB"); // padding of the input, each MiB giving 1 s more
        QTest::addColumn<QString>("reason"); // null: success expected
        QTest::newRow("gives its result") << 0 << 0 << QString();
        QTest::newRow("gives a large result") << 1 << 0 << QString();
        QTest::newRow("fails with a reason") << 2 << 0 << "no such drawing";
        QTest::newRow("crashes") << 3 << 0 << "crashed (signal 11)";
        QTest::newRow("aborts") << 4 << 0 << "crashed (signal 6)";
        QTest::newRow("loops") << 5 << 0 << "stopped (signal 27)";
        QTest::newRow("blocks") << 6 << 0 << "took too long";
        QTest::newRow("allocates without end") << 7 << 0 << "";
        QTest::newRow("gives too much") << 8 << 0 << "too large";
        QTest::newRow("throws") << 9 << 0 << "thrown in the child";
        QTest::newRow("ends without an answer") << 10 << 0 << "failed (exit code 0)";
        QTest::newRow("works longer than its input allows") << 11 << 0 << "stopped (signal 27)";
        QTest::newRow("works longer than a stop may last, as its input allows") << 11 << 1 << QString();
        QTest::newRow("a slow handler runs while the child ends") << 12 << 0 << QString();
    }
    void childResults()
    {
        QFETCH(int, behaviour);
        QFETCH(int, inputMiB);
        QFETCH(QString, reason);
        ChildLimits limits;
        limits.cpuMilliseconds = 1000;
        limits.cpuMillisecondsPerMiB = 1000;
        limits.extraMemoryBytes = qint64(256) << 20;
        limits.outputBytes = qint64(4) << 20;
        limits.stallMilliseconds = 1000; // the blocked child waits that long; the working one works longer
        QByteArray input = QByteArray::number(behaviour) + ' ' + QByteArray(qsizetype(inputMiB) << 20, '.');
        // The child that waits for the named pipe is let go by a handler of the program's that
        // then runs for longer than a child may stall: the child ends meanwhile.
        const QByteArray pipe = QFile::encodeName(dir.filePath(QStringLiteral("release")));
        const QMap<qint64, char> others = childStates();
        QTimer slow; // ends with this test, should the conversion handle no event
        slow.setSingleShot(true);
        connect(&slow, &QTimer::timeout, this, [&] {
            QElapsedTimer waited;
            waited.start();
            int fd = -1;
            while ((fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 && waited.elapsed() < 60000)
                QThread::msleep(2); // until the child opens it
            ::close(fd);
            const auto childEnded = [&] {
                const QMap<qint64, char> now = childStates();
                for (auto it = now.begin(); it != now.end(); ++it)
                    if (!others.contains(it.key()) && it.value() == 'Z')
                        return true;
                return false;
            };
            while (!childEnded() && waited.elapsed() < 60000)
                QThread::msleep(2);
            QThread::msleep(limits.stallMilliseconds + 500);
        });
        if (behaviour == 12) {
            ::unlink(pipe.constData());
            QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
            input = "12 " + pipe;
            slow.start(0);
        }
        try {
            const QByteArray output = runInChild(behaviourJob, input, "test", limits);
            QVERIFY2(reason.isNull(), "the child's failure was not noticed");
            QCOMPARE(output, behaviour == 1 ? largeResult() : QByteArray("<svg/>"));
        } catch (const PictureError &e) {
            QVERIFY2(!reason.isNull(), e.what());
            const QString text = QString::fromUtf8(e.what());
            QVERIFY2(text.startsWith(QLatin1String("test: ")) && text.contains(reason), e.what());
        }
    }

    // A job started in advance: the next conversion takes the child that waits, and each child
    // does one job only, so that a damaged file cannot touch the next picture.
    void childStartedInAdvance()
    {
        // The children but those that gave their answer (they may still be ending) and those of
        // earlier tests.
        const QList<qint64> earlier = childProcesses();
        const auto waiting = [&](QList<qint64> answered) {
            QList<qint64> found = childProcesses();
            found.removeIf([&](qint64 pid) { return answered.contains(pid) || earlier.contains(pid); });
            return found;
        };
        prepareChild(pidJob);
        const QList<qint64> prepared = waiting({});
        QCOMPARE(prepared.size(), 1);
        prepareChild(pidJob); // one waits already
        QCOMPARE(waiting({}), prepared);
        const qint64 first = runInChild(pidJob, {}, "test").toLongLong();
        QCOMPARE(first, prepared[0]);
        const QList<qint64> afterFirst = waiting({first});
        QCOMPARE(afterFirst.size(), 1);
        const qint64 second = runInChild(pidJob, {}, "test").toLongLong();
        QCOMPARE(second, afterFirst[0]);
        const QList<qint64> afterSecond = waiting({first, second});
        QCOMPARE(afterSecond.size(), 1);
        QVERIFY(afterSecond[0] != first);
    }

    // Started with SIGCHLD ignored (as some launchers do), the program would never learn how a
    // child ended: it takes the signal's default back for its children.
    void childrenReportWithSigchldIgnored()
    {
        struct sigaction ignore{};
        ignore.sa_handler = SIG_IGN;
        struct sigaction before{};
        QCOMPARE(::sigaction(SIGCHLD, &ignore, &before), 0);
        QString error;
        const QImage image = tryLoad(write(QStringLiteral("ignored.emf"), emfFixture()), &error);
        struct sigaction after{};
        ::sigaction(SIGCHLD, &before, &after);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(image.size(), QSize(80, 60));
        QVERIFY(after.sa_handler == SIG_DFL);
    }

    // A refusal reaches the user with its reason, whether the record checks or the converter
    // decided it.
    void refusalsGiveTheirReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The header's largest record is larger than the records up to the end record, though
        // not than the whole file with the bytes after it.
        QByteArray largeLargest = wmfPlaceableFixture() + QByteArray(4000, '\0');
        set32(largeLargest, 22 + 12, 1500);
        QTest::newRow("wmf's largest record beyond its end record") << "a.wmf" << largeLargest << "damaged WMF header (largest record bigger than the file)";
        // A brush made at a place beyond the header's object count: libemf2svg gives up.
        EmfWriter e;
        e.record(39, {50, 0, 0x0000FF, 0});
        QTest::newRow("emf refused by its converter") << "a.emf" << e.build(QRect(0, 0, 80, 60), QRect(0, 0, 2116, 1587)) << "EMF: damaged EMF data";
    }
    void refusalsGiveTheirReason()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QString error;
        const QImage image = tryLoad(write(QStringLiteral("reasons/%1/%2").arg(QTest::currentDataTag(), name), bytes), &error);
        QVERIFY(image.isNull());
        QVERIFY2(error.endsWith(reason), qPrintable(error));
    }

    // Libraries that print do so into nothing: the program's own error output stays clean.
    void childOutputIsSilenced()
    {
        QTemporaryFile capture;
        QVERIFY(capture.open());
        const int saved = ::dup(STDERR_FILENO);
        ::dup2(capture.handle(), STDERR_FILENO);
        const QByteArray output = runInChild(noiseJob, {}, "test");
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        QCOMPARE(output, QByteArray("ok"));
        QFile captured(capture.fileName());
        QVERIFY(captured.open(QIODevice::ReadOnly));
        QCOMPARE(captured.readAll(), QByteArray());
    }

    // A lock that another thread holds while a child starts (Qt's, the allocator's) is free in
    // the child: it is a program of its own, not a copy of this one, and cannot wait for it for ever.
    void childFindsNoLockHeld()
    {
        std::binary_semaphore locked(0);
        std::binary_semaphore done(0);
        std::thread holder([&] {
            const std::lock_guard hold(heldElsewhere);
            locked.release();
            done.acquire();
        });
        locked.acquire();
        QByteArray said;
        try {
            said = runInChild(lockJob, {}, "test");
        } catch (const PictureError &e) {
            said = e.what();
        }
        done.release();
        holder.join();
        QCOMPARE(said, QByteArray("free"));
    }

    // Loads `path` in a limited child, so that a reader that runs away cannot take the test (or the
    // machine) with it; returns what the loader said: "picture", or the PictureError's text.
    static QString loadInChild(const QString &path, qint64 memory)
    {
        ChildLimits limits;
        limits.extraMemoryBytes = memory;
        try {
            const QByteArray said = runInChild(loadJob, path.toUtf8(), "test", limits);
            return QString::fromUtf8(said);
        } catch (const PictureError &e) {
            return QString::fromUtf8(e.what());
        }
    }

    // A file's reported size decides before anything is read: a kernel file reports none and may
    // never end (a name can lead out of the quiz folder to one), a sparse file can report more than
    // the limit. Each is refused as soon as it is opened, in a child whose memory would not hold
    // what reading them costs.
    void filesRefusedByTheirSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("sparseSize"); // 0: the name is a kernel file's
        QTest::addColumn<QString>("reason");
        QTest::newRow("endless kernel file") << "../../../../../../../../proc/self/pagemap" << qint64(0) << "reports no size";
        QTest::newRow("kernel file of a few lines") << "../../../../../../../../proc/self/status" << qint64(0) << "reports no size";
        QTest::newRow("sparse file over the limit") << "huge.bmp" << (qint64(1) << 30) << "too large";
    }
    void filesRefusedByTheirSize()
    {
        QFETCH(QString, name);
        QFETCH(qint64, sparseSize);
        QFETCH(QString, reason);
        const QString folder = dir.filePath(QStringLiteral("sized/%1").arg(QTest::currentDataTag())) + u'/';
        QVERIFY(QDir().mkpath(folder));
        if (sparseSize > 0) {
            QFile file(folder + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("BM") == 2 && file.resize(sparseSize)); // sparse: no disk used
        }
        const QString path = resolvePictureName(folder, name);
        QVERIFY(QFileInfo(path).isFile());
        const QString said = loadInChild(path, qint64(64) << 20);
        QVERIFY2(said.startsWith(QLatin1String("error: ")) && said.contains(reason), qPrintable(said));
    }

    // Lack of memory while loading is a picture error like any other.
    void lackOfMemoryIsAPictureError()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator aborts instead of throwing when memory is refused");
#endif
        const QString path = dir.filePath(QStringLiteral("large.bmp"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("BM") == 2 && file.resize(qint64(200) << 20)); // sparse: no disk used
        file.close();
        const QString said = loadInChild(path, qint64(64) << 20);
        QVERIFY2(said.startsWith(QLatin1String("error: not enough memory")), qPrintable(said));
    }

    void resolvesNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // relative to the quiz folder
        QTest::newRow("as written") << "Images/Fig.BMP" << "Images/Fig.BMP";
        QTest::newRow("backslash") << "Images\\Fig.BMP" << "Images/Fig.BMP";
        QTest::newRow("folder and file in other case") << "images\\fig.bmp" << "Images/Fig.BMP";
        QTest::newRow("exact match preferred") << "twins\\fig.bmp" << "twins/fig.bmp";
        QTest::newRow("exact match preferred, capitals") << "twins\\FIG.BMP" << "twins/FIG.BMP";
        QTest::newRow("exact match preferred inside a found folder") << "TWINS\\fig.bmp" << "twins/fig.bmp";
        QTest::newRow("two levels") << "sub\\deep\\pic.JPG" << "Sub/Deep/Pic.jpg";
        QTest::newRow("accented letters") << "ÉTÉ.bmp" << "été.bmp";
        QTest::newRow("file at the top") << "TOP.bmp" << "top.bmp";
        QTest::newRow("folder not found") << "missing\\fig.bmp" << "missing/fig.bmp";
        QTest::newRow("file not found") << "images\\absent.bmp" << "images/absent.bmp";
    }
    void resolvesNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QString folder = dir.filePath(QStringLiteral("quiz")) + u'/';
        for (const char *file : {"Images/Fig.BMP", "twins/fig.bmp", "twins/FIG.BMP", "Sub/Deep/Pic.jpg",
                                 "été.bmp", "top.bmp"})
            if (!QFile::exists(folder + QString::fromUtf8(file)))
                write(QStringLiteral("quiz/") + QString::fromUtf8(file), bmpFixture());
        QCOMPARE(resolvePictureName(folder, name), folder + expected);
    }

    void resolvedNameLoads()
    {
        const QString folder = dir.filePath(QStringLiteral("quiz2")) + u'/';
        write(QStringLiteral("quiz2/Dessins/Carte.WMF"), wmfPlaceableFixture());
        const QImage image = loadPicture(resolvePictureName(folder, QStringLiteral("dessins\\carte.wmf")));
        QCOMPARE(image.size(), QSize(80, 60));
    }
};

QTEST_MAIN(TestPictures)
#include "TestPictures.moc"
