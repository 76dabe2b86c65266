// JPEG pictures saved for print (four components: CMYK, or YCCK, inverted where Adobe's marker
// says so), decoded to RGB, and shown as a question's picture in the quiz window.
#include "CmykJpeg.h"
#include "LoadingSupport.h"

#include "platform/forms/Beep.h"
#include "platform/forms/TImage.h"
#include "platform/forms/TLabel.h"
#include "platform/pictures/Jpeg.h"
#include "platform/pictures/PictureError.h"

#include <QPlainTextEdit>

using namespace loading;
using cmykjpeg::Form;
using cmykjpeg::Ink;
namespace pictures = platform::pictures;

namespace {

constexpr int Block = 16; // one coding unit: each block's colour comes out flat

// Inks and the colour that they print.
struct Patch {
    Ink ink;
    QRgb rgb;
};
const Patch Patches[] = {
    {{0, 0, 0, 0}, qRgb(255, 255, 255)},     {{0, 0, 0, 255}, qRgb(0, 0, 0)},
    {{255, 0, 0, 0}, qRgb(0, 255, 255)},     {{0, 255, 255, 0}, qRgb(255, 0, 0)},
    {{0, 0, 0, 128}, qRgb(127, 127, 127)},   {{0, 0, 255, 64}, qRgb(191, 191, 0)},
    {{100, 0, 200, 0}, qRgb(155, 255, 55)},  {{0, 128, 255, 64}, qRgb(191, 95, 0)},
};
constexpr int PatchCount = int(std::size(Patches));

int worstChannel(QRgb a, QRgb b)
{
    return qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}
QString hex(QRgb c) { return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0')); }

// Four quadrants of 32 x 32 pixels: red, sea blue, near black, yellow.
QImage quadrants()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(qRgb(230, 30, 20));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (x >= 32 || y >= 32)
                image.setPixel(x, y, x >= 32 && y < 32 ? qRgb(0, 150, 200) : x < 32 ? qRgb(40, 40, 40) : qRgb(250, 220, 0));
    return image;
}
const QPoint QuadrantCentres[] = {{16, 16}, {48, 16}, {16, 48}, {48, 48}};

} // namespace

class TestCmykPictures : public QObject {
    Q_OBJECT

    std::unique_ptr<Desk> desk;
    int beeps = 0;

private slots:
    void init()
    {
        beeps = 0;
        platform::forms::setBeepHook([this] { ++beeps; });
    }
    void cleanup()
    {
        desk.reset();
        platform::forms::setBeepHook({});
    }

    // Each patch of inks comes out as the colour it prints, in every four-component form.
    void inksPrintTheirColours_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("CMYK, Adobe, inverted") << int(Form::AdobeCmyk);
        QTest::newRow("CMYK without a marker") << int(Form::PlainCmyk);
        QTest::newRow("YCCK, Adobe") << int(Form::AdobeYcck);
    }
    void inksPrintTheirColours()
    {
        QFETCH(int, form);
        std::vector<Ink> inks;
        for (int y = 0; y < Block; ++y)
            for (const Patch &p : Patches)
                inks.insert(inks.end(), Block, p.ink);
        const QByteArray bytes = cmykjpeg::write(inks, PatchCount * Block, Block, Form(form));
        QImage image;
        QVERIFY_THROWS_NO_EXCEPTION(image = pictures::decodeJpeg(bytes));
        QCOMPARE(image.size(), QSize(PatchCount * Block, Block));
        QStringList wrong;
        for (int i = 0; i < PatchCount; ++i) {
            const QRgb seen = image.pixel(i * Block + Block / 2, Block / 2);
            if (worstChannel(seen, Patches[i].rgb) > 3)
                wrong << QStringLiteral("patch %1: %2 for %3").arg(i).arg(hex(seen), hex(Patches[i].rgb));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // What is no JPEG, or whose header is cut, is still refused with libjpeg's reason.
    void damagedDataIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray cmyk = cmykjpeg::write(quadrants(), Form::AdobeCmyk);
        QTest::newRow("not a JPEG") << QByteArray("GIF89a, no JPEG at all");
        QTest::newRow("CMYK file cut in its header") << cmyk.left(cmyk.indexOf("\xFF\xDA") - 10);
        QTest::newRow("CMYK file cut at its first scan") << cmyk.left(cmyk.indexOf("\xFF\xDA") + 2);
    }
    void damagedDataIsRefused()
    {
        QFETCH(QByteArray, bytes);
        try {
            pictures::decodeJpeg(bytes);
            QFAIL("decoded");
        } catch (const pictures::PictureError &e) {
            QVERIFY(qstrlen(e.what()) > 0);
        }
    }

    // Loaded through the file toolbar: the question's print picture shows in its colours, no beep;
    // bytes that are no JPEG beep and show nothing.
    void questionPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("form"); // -1: bytes that are no JPEG
        QTest::newRow("CMYK, Adobe") << "imprimee.jpg" << int(Form::AdobeCmyk);
        QTest::newRow("CMYK without a marker") << "sansmarque.JPG" << int(Form::PlainCmyk);
        QTest::newRow("YCCK") << "ycck.jpeg" << int(Form::AdobeYcck);
        QTest::newRow("no JPEG") << "fausse.jpg" << -1;
    }
    void questionPicture()
    {
        QFETCH(QString, name);
        QFETCH(int, form);
        desk = std::make_unique<Desk>();
        QVERIFY(desk->exposed());
        const QString folder = desk->quizPath(QStringLiteral("Arts plastiques/Couleurs/"));
        QList<quizwriter::Question> quiz = questions(1);
        quiz[0].nomImage = name;
        writeQuiz(folder + QStringLiteral("quiz.qcm"), quiz);
        quizwriter::ecrireFichier(folder + name, form < 0 ? QByteArray("BM, no JPEG")
                                                          : cmykjpeg::write(quadrants(), Form(form), 90));

        desk->journal.answers = {folder + QStringLiteral("quiz.qcm")};
        QVERIFY(desk->click("EzRgnBtn7"));
        QVERIFY(desk->click("ToolButton10"));
        QVERIFY(desk->click("EzRgnBtn2"));
        QCOMPARE(desk->q<QPlainTextEdit>("Memo1")->toPlainText(), QStringLiteral("Question 1 ?"));
        auto *picture = desk->q<platform::forms::TImage>("Image8");
        QVERIFY(picture->isVisible());
        if (form < 0) {
            QCOMPARE(beeps, 1);
            QVERIFY(picture->image().isNull());
            return;
        }
        QCOMPARE(beeps, 0);
        QCOMPARE(picture->image().size(), QSize(64, 64));
        // As the user sees it on the screen.
        const QImage seen = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        desk->form().grab().save(QStringLiteral(PROJECT_BINARY_DIR "/cmyk_question_%1.png").arg(form));
        const QImage original = quadrants();
        for (const QPoint at : QuadrantCentres)
            QVERIFY2(worstChannel(seen.pixel(at), original.pixel(at)) <= 4,
                     qPrintable(QStringLiteral("%1 for %2").arg(hex(seen.pixel(at)), hex(original.pixel(at)))));
    }
};

QTEST_MAIN(TestCmykPictures)
#include "TestCmykPictures.moc"
