// Brumello's two textures saved for print (CMYK or YCCK JPEG files): the window, started in a
// program folder that holds them, loads both without an error box and shows what it shows with
// the textures as shipped.
#include "CmykJpeg.h"

#include "instrument_viewer/UnitBrumello.h"
#include "platform/forms/Dialogs.h"
#include "platform/pictures/Jpeg.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using cmykjpeg::Form;
namespace forms = platform::forms;
using namespace platform::scene;

namespace {

const char *const TextureNames[] = {"FondHorizon1.jpg", "Image1.JPG"};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray shippedTexture(const char *name)
{
    return readFile(QStringLiteral(PROJECT_SOURCE_DIR "/resources/brumello/") + QLatin1String(name));
}

// The mean difference of two pictures of one size, over every channel of every pixel.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size() || x.isNull())
        return 255;
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += qAbs(qRed(p[col]) - qRed(q[col])) + qAbs(qGreen(p[col]) - qGreen(q[col]))
                   + qAbs(qBlue(p[col]) - qBlue(q[col]));
    }
    return double(sum) / (3.0 * double(x.width()) * double(x.height()));
}

// Run as a copy of this program in a folder with its textures: creates the window as Brumello
// does, and once its first frame is drawn writes beside itself the materials' pictures and the
// view, and prints every box it was shown. A material without a picture writes none.
int showTextures(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    forms::setBoxHook([&](forms::BoxKind, const QString &, const QString &message) {
        out << "box\t" << message << Qt::endl;
    });
    TForm1 window;
    QSignalSpy frames(window.GLSceneViewer1, &QOpenGLWidget::frameSwapped);
    window.show();
    if (frames.isEmpty() && !frames.wait(30000))
        return 3;
    const QString folder = DossierApplication();
    for (const TGLLibMaterial *m : window.GLMaterialLibrary1->Materials())
        if (m->hasTexture() && !m->Texture().Image().save(folder + m->Name() + QStringLiteral(".png")))
            return 4;
    if (!window.GLSceneViewer1->grabFramebuffer().save(folder + QStringLiteral("view.png")))
        return 5;
    return 0;
}

// What a program folder holding these textures gives: the boxes shown, the materials' pictures
// by name, and the view.
struct Shown {
    QStringList boxes;
    QImage horizon, instrument, view;
};

Shown startInFolder(const QList<QByteArray> &textures)
{
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("brumello"));
    if (!QFile::copy(QCoreApplication::applicationFilePath(), program)
        || !QFile::setPermissions(program, QFile(QCoreApplication::applicationFilePath()).permissions()))
        qFatal("cannot copy the test program");
    for (int i = 0; i < 2; ++i)
        writeFile(folder.filePath(QLatin1String(TextureNames[i])), textures[i]);
    QProcess process;
    process.start(program, {QStringLiteral("--show-textures")});
    Shown shown;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        shown.boxes << QStringLiteral("the window did not report: %1 %2")
                           .arg(process.exitCode())
                           .arg(QString::fromLocal8Bit(process.readAllStandardError()));
        return shown;
    }
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        shown.boxes << line;
    shown.horizon.load(folder.filePath(QStringLiteral("Horizon.png")));
    shown.instrument.load(folder.filePath(QStringLiteral("Instrument.png")));
    shown.view.load(folder.filePath(QStringLiteral("view.png")));
    return shown;
}

} // namespace

class TestBrumelloPrintTextures : public QObject {
    Q_OBJECT

    Shown shipped;

private slots:
    void initTestCase()
    {
        shipped = startInFolder({shippedTexture(TextureNames[0]), shippedTexture(TextureNames[1])});
        QVERIFY2(shipped.boxes.isEmpty(), qPrintable(shipped.boxes.join('\n')));
        QVERIFY(!shipped.view.isNull());
    }

    void printTextures_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("CMYK, Adobe") << int(Form::AdobeCmyk);
        QTest::newRow("CMYK without a marker") << int(Form::PlainCmyk);
        QTest::newRow("YCCK") << int(Form::AdobeYcck);
    }
    void printTextures()
    {
        QFETCH(int, form);
        QList<QByteArray> textures;
        for (const char *name : TextureNames)
            textures << cmykjpeg::write(platform::pictures::decodeJpeg(shippedTexture(name)), Form(form), 95);
        const Shown shown = startInFolder(textures);
        QVERIFY2(shown.boxes.isEmpty(), qPrintable(shown.boxes.join('\n')));
        shown.view.save(QStringLiteral(PROJECT_BINARY_DIR "/brumello_print_textures_%1.png").arg(form));

        const double horizon = meanDifference(shown.horizon, platform::pictures::decodeJpeg(shippedTexture(TextureNames[0])));
        const double instrument = meanDifference(shown.instrument, platform::pictures::decodeJpeg(shippedTexture(TextureNames[1])));
        const double view = meanDifference(shown.view, shipped.view);
        qDebug("mean difference per channel: horizon %.2f, instrument %.2f, view %.2f", horizon, instrument, view);
        QVERIFY2(horizon < 2.5, qPrintable(QString::number(horizon)));
        QVERIFY2(instrument < 2.5, qPrintable(QString::number(instrument)));
        QVERIFY2(view < 2.5, qPrintable(QString::number(view)));
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--show-textures") == 0)
        return showTextures(argc, argv);
    QApplication app(argc, argv);
    TestBrumelloPrintTextures test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "TestBrumelloPrintTextures.moc"
