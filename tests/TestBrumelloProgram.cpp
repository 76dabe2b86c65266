#include "RunningProgram.h"

#include <QScreen>
#include <QSet>
#include <QTemporaryDir>

// The built program, started as a user starts it: its window with the 3D view, or, with a
// texture missing beside it, first the one error box and then the window.
class TestBrumelloProgram : public QObject {
    Q_OBJECT

    static void copy(const QString &from, const QString &to)
    {
        QFile::remove(to);
        QVERIFY2(QFile::copy(from, to), qPrintable(from));
    }

    // The view draws the instrument: many colours, not the window's plain face.
    static int coloursInView(xcb_window_t window)
    {
        const QRect inside = xserver::geometryOnScreen(window);
        const QImage view = QGuiApplication::primaryScreen()->grabWindow(0, inside.x() + 16, inside.y() + 16, 225, 233).toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < view.height(); y += 3)
            for (int x = 0; x < view.width(); x += 3)
                colours.insert(view.pixel(x, y));
        return int(colours.size());
    }

private slots:
    void initTestCase()
    {
        const QString expectedWm = qEnvironmentVariable("TEST_WINDOW_MANAGER");
        if (!expectedWm.isEmpty())
            QCOMPARE(xserver::windowManagerName().toLower(), expectedWm.toLower());
    }

    void startsWithItsWindow_data()
    {
        QTest::addColumn<QStringList>("textures");
        QTest::newRow("both textures") << QStringList{"FondHorizon1.jpg", "Image1.JPG"};
        QTest::newRow("no face texture") << QStringList{"FondHorizon1.jpg"};
        QTest::newRow("no ball texture") << QStringList{"Image1.JPG"};
    }
    void startsWithItsWindow()
    {
        QFETCH(QStringList, textures);
        // A copy of the program in a folder of its own, with the textures given beside it.
        QTemporaryDir folder;
        const QString built = QStringLiteral(PROJECT_BINARY_DIR "/instrument_viewer/");
        copy(built + QStringLiteral("brumello"), folder.filePath(QStringLiteral("brumello")));
        for (const QString &t : textures)
            copy(built + t, folder.filePath(t));

        RunningProgram brumello(folder.filePath(QStringLiteral("brumello")), folder.path());
        xcb_window_t window = XCB_WINDOW_NONE;
        if (textures.size() < 2) {
            // The box holds the window back until it is answered.
            WAIT_FOR_ONLY_WINDOW(brumello, QStringLiteral("Brumello"), window);
            xserver::closeWindow(window);
        }
        WAIT_FOR_ONLY_WINDOW(brumello, QStringLiteral("Form1"), window);
        QCOMPARE(xserver::geometryOnScreen(window).size(), QSize(574, 454));
        QTRY_VERIFY_WITH_TIMEOUT(coloursInView(window) > 20, 30000);
        QCOMPARE(brumello.shown().size(), 1);
        CLOSE_AND_EXPECT_SUCCESS(brumello, window);
    }
};

QTEST_MAIN(TestBrumelloProgram)
#include "TestBrumelloProgram.moc"
