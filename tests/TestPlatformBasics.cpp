/*
 * Tests three platform helpers with Qt Test: turning a program path into a window title, sending
 * message and error boxes through a replaceable hook, and decoding JPEG bytes, where damaged input
 * must raise PictureError. Each `_data` slot fills rows that the slot of the same name then
 * fetches one at a time.
 */
#include "platform/forms/Dialogs.h"
#include "platform/pictures/Jpeg.h"
#include "platform/pictures/PictureError.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtTest>

using namespace platform;

class TestPlatformBasics : public QObject {
    Q_OBJECT
private slots:
    void title_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // The extension is dropped and only the first letter stays upper case: "ABC.EXE" gives
        // "Abc".
        QTest::newRow("upper case with extension") << "ABC.EXE" << "Abc";
        QTest::newRow("plain lower case") << "talvero" << "Talvero";
        QTest::newRow("linux path") << "/usr/local/bin/talvero" << "Talvero";
        QTest::newRow("windows path") << "C:\\Prog\\TALVERO.EXE" << "Talvero";
    }
    void title()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(forms::titleFromProgramPath(path), title);
    }

    void boxesGoThroughTheHook()
    {
        QList<std::tuple<forms::BoxKind, QString, QString>> seen;
        // The hook records each box's kind, caption and text. It is cleared before the checks
        // because a failing QCOMPARE returns early.
        forms::setBoxHook([&](forms::BoxKind k, const QString &c, const QString &t) { seen.append({k, c, t}); });
        forms::ShowMessage(QStringLiteral("QCM absent de cette unité."));
        forms::ShowErrorBox(QStringLiteral("Lecture au-delà de la fin de fichier"));
        forms::ShowErrorBox(QStringLiteral("Déjà fini."));
        forms::setBoxHook({});
        QCOMPARE(seen.size(), 3);
        QCOMPARE(std::get<0>(seen[0]), forms::BoxKind::Message);
        // The caption is this test program's name turned into a title by the same rule as in
        // title_data().
        QCOMPARE(std::get<1>(seen[0]), QStringLiteral("Testplatformbasics"));
        QCOMPARE(std::get<2>(seen[0]), QStringLiteral("QCM absent de cette unité."));
        QCOMPARE(std::get<0>(seen[1]), forms::BoxKind::Error);
        // An error text without a final period gets one added; the next box shows that a text
        // already ending in a period is left as it is.
        QCOMPARE(std::get<2>(seen[1]), QStringLiteral("Lecture au-delà de la fin de fichier."));
        QCOMPARE(std::get<2>(seen[2]), QStringLiteral("Déjà fini."));
    }

    void jpegRoundTrip()
    {
        QImage source(40, 30, QImage::Format_RGB32);
        source.fill(qRgb(200, 30, 40));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Qt's own writer produces the bytes, so decodeJpeg is checked against an encoder outside
        // this code.
        QVERIFY(QImageWriter(&buffer, "jpeg").write(source));
        const QImage decoded = pictures::decodeJpeg(bytes);
        QCOMPARE(decoded.size(), QSize(40, 30));
        const QColor c = decoded.pixelColor(20, 15);
        // JPEG is lossy, so the centre pixel only has to come within 8 of each channel of the
        // source colour.
        QVERIFY(qAbs(c.red() - 200) < 8 && qAbs(c.green() - 30) < 8 && qAbs(c.blue() - 40) < 8);
    }

    void jpegDamagedThrows_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a jpeg") << QByteArray("BM this is no jpeg at all");
        QTest::newRow("header only") << QByteArray::fromHex("ffd8ffe000104a46494600");
    }
    void jpegDamagedThrows()
    {
        QFETCH(QByteArray, bytes);
        // Every row must make decodeJpeg throw PictureError instead of returning an image.
        QVERIFY_THROWS_EXCEPTION(pictures::PictureError, pictures::decodeJpeg(bytes));
    }
};

QTEST_MAIN(TestPlatformBasics)
#include "TestPlatformBasics.moc"
