#include "MetafileWriter.h"
#include "RunningProgram.h"

#include "quiz_player/UnitTalvero.h"

#include "platform/pictures/ChildProcess.h"
#include "platform/pictures/PictureError.h"
#include "platform/pictures/Pictures.h"

#include <QScreen>
#include <QTemporaryDir>

// The built program, started as a user starts it: only the quiz window shows, at its place and
// in its start state, and closing it ends the program well.
class TestTalveroProgram : public QObject {
    Q_OBJECT

    // Where the screen differs from a fresh quiz window inside the window's outline.
    static QString differences(const QImage &screen, const QImage &expected, const QRegion &outline)
    {
        int count = 0;
        QPoint first;
        for (const QRect &r : outline)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (screen.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                        first = {x, y};
        return count ? QStringLiteral("%1 pixels differ, the first at %2,%3").arg(count).arg(first.x()).arg(first.y())
                     : QString();
    }

private slots:
    void startsWithTheQuizWindowAlone()
    {
        const QString expectedWm = qEnvironmentVariable("TEST_WINDOW_MANAGER");
        if (!expectedWm.isEmpty())
            QCOMPARE(xserver::windowManagerName().toLower(), expectedWm.toLower());
        // What the quiz window shows when it has just been made.
        QImage expected;
        QRegion outline;
        {
            TFormQCM fresh;
            expected = fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
            outline = fresh.mask();
        }
        QVERIFY(!outline.isEmpty());

        QTemporaryDir folder; // started elsewhere than its own folder
        RunningProgram talvero(QStringLiteral(PROJECT_BINARY_DIR "/quiz_player/talvero"), folder.path());
        xcb_window_t window = XCB_WINDOW_NONE;
        WAIT_FOR_ONLY_WINDOW(talvero, QStringLiteral("Talvero"), window);
        QCOMPARE(xserver::geometryOnScreen(window), QRect(12, 49, 843, 524));
        QString wrong;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (wrong = differences(QGuiApplication::primaryScreen()->grabWindow(0, 12, 49, 843, 524).toImage().convertToFormat(
                                     QImage::Format_RGB32),
                                 expected, outline))
                .isEmpty(),
            qPrintable(wrong), 20000);
        QCOMPARE(talvero.describe(), QStringLiteral("\"Talvero\" 843x524 at 12,49"));
        CLOSE_AND_EXPECT_SUCCESS(talvero, window);
    }

    // The built program converts its metafile pictures in a copy of itself started anew, which
    // finds its work before its main would open a window (then it would never answer).
    void convertsMetafilesInACopyOfItself()
    {
        QTemporaryDir folder;
        metafiles::EmfWriter emf;
        emf.filledRectangle(qRgb(0, 0, 255), 20, 10, 60, 40);
        const QString path = folder.filePath(QStringLiteral("schema.emf"));
        QFile file(path);
        const QByteArray bytes = emf.build(QRect(0, 0, 80, 60), QRect(0, 0, 2116, 1587));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        platform::pictures::setChildProgram(PROJECT_BINARY_DIR "/quiz_player/talvero");
        QImage image;
        QString error;
        try {
            image = platform::pictures::loadPicture(path);
        } catch (const platform::pictures::PictureError &e) {
            error = QString::fromUtf8(e.what());
        }
        platform::pictures::setChildProgram({});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(image.size(), QSize(80, 60));
        QCOMPARE(image.pixelColor(40, 25), QColor(0, 0, 255));
    }
};

QTEST_MAIN(TestTalveroProgram)
#include "TestTalveroProgram.moc"
