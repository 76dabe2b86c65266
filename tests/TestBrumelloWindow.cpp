// The viewer window: its definition, start-up and textures, the mouse orbit, the ball buttons,
// what it shows, and the program started from elsewhere.
#include "instrument_viewer/UnitBrumello.h"
#include "platform/forms/Dialogs.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneMath.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include <GL/gl.h>

using namespace platform::scene;
namespace forms = platform::forms;

namespace {

// Drives a TForm1 window through QtTest, with each test slot getting a fresh, shown window from
// init and a box hook that records messages instead of showing them. Expected camera and ball
// poses are computed with the same scene-math calls the window is checked against
// (orbitAroundTarget, turned, rolled, pitched) and compared within a distance tolerance. Pixel
// checks project scene points into the 225 x 233 view and test the grabbed colour with loose
// colour predicates rather than exact values. main either runs the suite or, given
// --report-window, runs reportWindow, which the suite launches as a copied child program to
// observe start-up from outside. initTestCase has to run before any window is built, since it puts
// the textures beside the test program.
const Vec3 FaceCentre{2, 2, 2.7};
// The sphere's absolute position; the tests require that no button or orbit moves it.
const Vec3 BallCentre{2, 2, 2};
const Vec3 SceneUp{0, 1, 0};
// Copied beside the program before any window exists, and written as broken decoys into the
// working folder of started processes.
const char *const TextureNames[] = {"FondHorizon1.jpg", "Image1.JPG"};

// PROJECT_SOURCE_DIR is a compile-time string literal joined to the folder text; name is appended
// as given.
QString resourcePath(const QString &name)
{
    return QStringLiteral(PROJECT_SOURCE_DIR "/resources/brumello/") + name;
}

// Euclidean distance with an inclusive bound, so a tolerance of 0 still accepts an exact match.
bool near(const Vec3 &a, const Vec3 &b, double tolerance) { return (a - b).length() <= tolerance; }
// Used only to make failure messages show the actual vector.
QString text(const Vec3 &v) { return QStringLiteral("(%1, %2, %3)").arg(v.x).arg(v.y).arg(v.z); }

// Copies through a temporary name, so that nobody reads half a file.
void copyFile(const QString &from, const QString &to)
{
    // The partial file sits in the target's own folder, so the final rename never crosses folders.
    const QString partial = to + QStringLiteral(".partial");
    // QFile::copy refuses to overwrite, so a partial file left by an earlier failed run would make
    // every later copy fail.
    QFile::remove(partial);
    // Permissions are carried over so a copied executable stays runnable; any failure aborts the
    // whole test run.
    if (!QFile::copy(from, partial) || !QFile::setPermissions(partial, QFile(from).permissions()))
        qFatal("cannot copy %s to %s", qPrintable(from), qPrintable(partial));
    // QFile::rename also fails when the target exists, so an older copy is removed first.
    QFile::remove(to);
    if (!QFile::rename(partial, to))
        qFatal("cannot rename %s", qPrintable(partial));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure, like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// --- What the start view shows, probed where the scene's points land in the view ----------

struct ViewProbe {
    // Label used in the mismatch text.
    const char *what;
    // Scene point whose projected pixel is sampled.
    Vec3 point;
    // Predicate that decides whether the sampled colour is the expected kind.
    bool (*looks)(QRgb);
};

// Blue must beat red by more than 50 and also beat green; (60, 120, 200) passes, a grey (120, 120,
// 120) does not.
bool isSky(QRgb c) { return qBlue(c) > qRed(c) + 50 && qBlue(c) > qGreen(c); }
// Red must beat blue by more than 40 and also beat green.
bool isGround(QRgb c) { return qRed(c) > qBlue(c) + 40 && qRed(c) > qGreen(c); }
// A bright orange-brown: (200, 140, 60) passes, since 200 > 120, 200 > 170 and 140 > 80.
bool isAmber(QRgb c) { return qRed(c) > 120 && qRed(c) > qGreen(c) + 30 && qGreen(c) > qBlue(c) + 20; }
bool isCase(QRgb c)
{
    // Largest and smallest channel, so the test below asks for a dark, nearly grey colour.
    const int hi = qMax(qRed(c), qMax(qGreen(c), qBlue(c))), lo = qMin(qRed(c), qMin(qGreen(c), qBlue(c)));
    // (40, 45, 50) passes: the maximum is 50 and the spread is 10.
    return hi < 100 && hi - lo < 25;
}
// All three channels above 250, allowing for slight rounding in the background.
bool isWhite(QRgb c) { return qRed(c) > 250 && qGreen(c) > 250 && qBlue(c) > 250; }

// A point of the ball (radius 1) by longitude (to the viewer's right from the ball's front)
// and latitude in degrees, for the ball's current axes.
Vec3 ballPoint(const Orientation &o, double longitude, double latitude)
{
    // Angles are converted once; longitude 0 and latitude 0 give BallCentre + direction, latitude
    // 90 gives BallCentre + up.
    const double lo = degToRad(longitude), la = degToRad(latitude);
    // Cross product of up and direction gives the sideways axis used for positive longitudes.
    const Vec3 right = o.up.cross(o.direction);
    // Unit-sphere parametrisation: the cos(la) factor shrinks the horizontal circle towards the
    // poles.
    return BallCentre + o.direction * (std::cos(la) * std::cos(lo)) + right * (std::cos(la) * std::sin(lo))
           + o.up * std::sin(la);
}

// A point of the face by its pixel in the 512 x 512 face picture.
Vec3 facePoint(double u, double v)
{
    // The face is 2.5 units square in the plane z = 2.7; v grows downwards, so y is flipped. Pixel
    // (256, 256) maps to FaceCentre, pixel (0, 0) to (0.75, 3.25, 2.7).
    return {FaceCentre.x + (u / 512 - 0.5) * 2.5, FaceCentre.y + (0.5 - v / 512) * 2.5, FaceCentre.z};
}

QPoint inView(const Vec3 &camera, const Vec3 &point)
{
    // The view is 225 x 233 like GLSceneViewer1, and the camera looks at FaceCentre with SceneUp
    // as up.
    const Vec3 p = projectToView(frustumMatrix(perspectiveFrustum(225, 233, 50, 100)),
                                 lookAtMatrix(camera, FaceCentre, SceneUp), point, 225, 233);
    // Coordinates are truncated to whole pixels for QImage::pixel.
    return {int(p.x), int(p.y)};
}

// Empty when the picture of the view shows what the probes expect, else what it does not.
QString mismatches(const QImage &view, const Vec3 &camera, const QList<ViewProbe> &probes)
{
    // Every failing probe is collected, so one run reports all wrong regions at once.
    QStringList wrong;
    for (const ViewProbe &probe : probes) {
        const QPoint at = inView(camera, probe.point);
        // The probe's colour is taken from the single pixel its point projects to.
        const QRgb c = view.pixel(at);
        if (!probe.looks(c))
            wrong << QStringLiteral("%1 at (%2, %3) is #%4").arg(QLatin1String(probe.what)).arg(at.x()).arg(at.y()).arg(c & 0xffffff, 6, 16, QLatin1Char('0'));
    }
    // An empty result means every probe matched; the callers test isEmpty.
    return wrong.join(QStringLiteral("; "));
}

// The textured start view: sky and ground on the ball's lit left side, the face's amber bank
// index above the ball (beside the face's y axis) and its dark case in the corners of the view.
QList<ViewProbe> startViewProbes()
{
    // The default orientation is the one the ball has right after start-up.
    const Orientation aligned;
    // Longitude -30 lies on the viewer's left; latitudes +15 and -15 sit just above and below the
    // ball's horizon. The face probes use pixel spots of the face picture.
    return {{"sky", ballPoint(aligned, -30, 15), isSky},
            {"ground", ballPoint(aligned, -30, -15), isGround},
            {"bank index", facePoint(263, 62), isAmber},
            {"case, top left", facePoint(62, 60), isCase},
            {"case, bottom right", facePoint(450, 452), isCase}};
}

// Shared by the pixel tests so they project from the camera position that start-up is expected to
// produce.
Vec3 startPosition() { return orbitAroundTarget({0, 0, 0}, FaceCentre, SceneUp, -30, 145); }

// QTest::mouseMove takes no modifiers, so a hand-built move event carries the held keys with no
// button pressed.
void sendMove(QWidget *view, QPoint at, Qt::KeyboardModifiers keys)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton,
                      Qt::NoButton, keys);
    // sendEvent delivers synchronously, so the camera has already moved when this returns.
    QApplication::sendEvent(view, &event);
}

// --- The window started in a program folder of its own -----------------------------------

// Run as a copy of this test program placed in another folder: creates the window as the
// program does, waits for its first frame and reports what a user would meet.
int reportWindow(int argc, char **argv)
{
    // main returns here before building its own application, so this mode needs its own
    // QApplication.
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // Each box becomes a tab-separated "box" line (kind, caption, message) instead of a dialog, so
    // nothing modal can stall start-up.
    forms::setBoxHook([&](forms::BoxKind kind, const QString &caption, const QString &message) {
        out << "box\t" << (kind == forms::BoxKind::Error ? "error" : "message") << '\t' << caption << '\t'
            << message << Qt::endl;
    });
    TForm1 window;
    // The spy is attached before show so the first frame cannot be missed.
    QSignalSpy frames(window.GLSceneViewer1, &QOpenGLWidget::frameSwapped);
    window.show();
    // Exit code 3 means no frame within 30 seconds; the parent treats any nonzero code as failure.
    if (frames.isEmpty() && !frames.wait(30000))
        return 3;
    const Vec3 c = window.GLCamera1->Position();
    // QTextStream prints the bool as 1 or 0; the parent looks for "shown\t1".
    out << "shown\t" << window.isVisible() << '\n';
    out << "camera\t" << c.x << ' ' << c.y << ' ' << c.z << '\n';
    out << "sphere\t" << window.GLSphere1->LibMaterialName() << '\n';
    out << "plane\t" << window.GLPlane1->LibMaterialName() << '\n';
    // One line per library material: its name and whether it holds a picture.
    for (const TGLLibMaterial *m : window.GLMaterialLibrary1->Materials())
        out << "material\t" << m->Name() << '\t' << (m->hasTexture() ? "picture" : "none") << '\n';
    return 0;
}

} // namespace

// One test class; each slot runs between init and cleanup, so slots share no window state.
class TestBrumelloWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    // Kind and message of every box raised since the last init; the caption is dropped.
    QList<std::pair<forms::BoxKind, QString>> boxes;

    template <class T> T *component(const char *name)
    {
        // findChild searches all descendants by object name; a missing component aborts the whole
        // run through qFatal rather than failing one test.
        T *c = form->findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no component %s", name);
        return c;
    }
    // grabFramebuffer renders the view; converting to RGB32 makes pixel() values comparable
    // between grabs.
    QImage frame() { return form->GLSceneViewer1->grabFramebuffer().convertToFormat(QImage::Format_RGB32); }

private slots:
    // DossierApplication must name this test program's folder, as texturesComeFromTheProgramFolder
    // checks.
    void initTestCase()
    {
        // The window reads its textures from its program's folder: this test program's.
        for (const char *name : TextureNames)
            copyFile(resourcePath(QLatin1String(name)), DossierApplication() + QLatin1String(name));
    }

    void init()
    {
        // Messages from the previous test must not leak into this one.
        boxes.clear();
        // The hook is installed before the window is built, so boxes raised during start-up are
        // recorded too.
        forms::setBoxHook([this](forms::BoxKind kind, const QString &, const QString &message) {
            boxes.append({kind, message});
        });
        form = std::make_unique<TForm1>();
        form->show();
        // The window must be exposed before a test grabs pixels or sends mouse input.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup()
    {
        // Destroying the window here gives the next test a freshly built one.
        form.reset();
        // An empty hook replaces the one that refers to this test object.
        forms::setBoxHook({});
    }

    // Geometries are relative to the window; the view row's empty caption is never compared
    // because the view is neither a button nor an edit box.
    void definition_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("view") << "GLSceneViewer1" << QRect(16, 16, 225, 233) << QString();
        QTest::newRow("BitBtn1") << "BitBtn1" << QRect(408, 112, 57, 25) << "BitBtn1";
        QTest::newRow("Edit1") << "Edit1" << QRect(464, 112, 41, 21) << "Edit1";
        QTest::newRow("BitBtn2") << "BitBtn2" << QRect(504, 112, 57, 25) << "BitBtn2";
        QTest::newRow("BitBtn3") << "BitBtn3" << QRect(408, 152, 57, 25) << "BitBtn3";
        QTest::newRow("Edit2") << "Edit2" << QRect(464, 152, 41, 21) << "Edit2";
        QTest::newRow("BitBtn4") << "BitBtn4" << QRect(504, 152, 57, 25) << "BitBtn4";
        QTest::newRow("BitBtn5") << "BitBtn5" << QRect(408, 192, 57, 25) << "BitBtn5";
        QTest::newRow("Edit3") << "Edit3" << QRect(464, 192, 41, 21) << "Edit3";
        // BitBtn6 is 49 pixels wide where the other buttons are 57.
        QTest::newRow("BitBtn6, narrower") << "BitBtn6" << QRect(504, 192, 49, 25) << "BitBtn6";
    }
    void definition()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QWidget *w = component<QWidget>(name.toLatin1().constData());
        QCOMPARE(w->geometry(), geometry);
        // Only buttons and edit boxes carry a caption to check.
        if (auto *button = qobject_cast<QPushButton *>(w))
            QCOMPARE(button->text(), caption);
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            QCOMPARE(edit->text(), caption);
        // Nothing follows the window's edges.
        form->resize(800, 600);
        QCOMPARE(w->geometry(), geometry);
    }

    void window()
    {
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
        // Without a layout the fixed geometries checked in definition hold.
        QVERIFY(!form->layout());
        QCOMPARE(form->size(), QSize(574, 454));
        // The expected value is the corner of the window frame, not of its client area.
        QCOMPARE(form->pos(), QPoint(198, 114)); // the frame's corner
        QCOMPARE(form->font().family(), QStringLiteral("MS Sans Serif"));
        // The font is pinned in pixels, which keeps text sizes fixed at the 96 dpi set in main.
        QCOMPARE(form->font().pixelSize(), 11);
        // The tab order of the definition: buttons first, then the edit boxes.
        QStringList order;
        QWidget *w = component<QWidget>("BitBtn1");
        // Nine steps from BitBtn1 cover exactly the nine controls; the focus chain is circular, so
        // more steps would wrap around.
        for (int i = 0; i < 9; ++i, w = w->nextInFocusChain())
            order << w->objectName();
        QCOMPARE(order.join(' '), QStringLiteral("BitBtn1 BitBtn2 BitBtn3 BitBtn4 BitBtn5 BitBtn6 Edit1 Edit2 Edit3"));
    }

    void eventBindings_data()
    {
        QTest::addColumn<QString>("name");
        // Each entry is "event=handler", and the list is sorted to match the sorted list the test
        // collects.
        QTest::addColumn<QStringList>("bindings"); // event=handler
        QTest::newRow("Form1") << "Form1" << QStringList{"OnCreate=FormCreate"};
        QTest::newRow("GLSceneViewer1") << "GLSceneViewer1"
                                        << QStringList{"OnMouseDown=GLSceneViewer1MouseDown", "OnMouseMove=GLSceneViewer1MouseMove"};
        // Each button has exactly one click binding, named after the button.
        for (int i = 1; i <= 6; ++i)
            QTest::addRow("BitBtn%d", i) << QStringLiteral("BitBtn%1").arg(i) << QStringList{QStringLiteral("OnClick=BitBtn%1Click").arg(i)};
        // Edit boxes carry no event bindings at all.
        for (int i = 1; i <= 3; ++i)
            QTest::addRow("Edit%d", i) << QStringLiteral("Edit%1").arg(i) << QStringList();
    }
    void eventBindings()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, bindings);
        // The window is not its own child, so findChild cannot find Form1.
        QObject *c = name == QLatin1String("Form1") ? form.get() : component<QObject>(name.toLatin1().constData());
        QStringList seen;
        // Bindings are read from dynamic properties whose names begin with "On"; the property
        // value is the handler's name.
        for (const QByteArray &property : c->dynamicPropertyNames())
            if (property.startsWith("On"))
                seen << QString::fromLatin1(property) + QLatin1Char('=') + c->property(property.constData()).toString();
        // Sorting removes any dependence on the order the properties were set.
        seen.sort();
        QCOMPARE(seen, bindings);
    }

    void startState()
    {
        // On failure the first recorded message is shown.
        QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.first().second));
        // The camera is compared within 0.0015, enough to allow for the three decimals given.
        QVERIFY2(near(form->GLCamera1->Position(), {2.104, 1.948, 6.609}, 0.0015), qPrintable(text(form->GLCamera1->Position())));
        QCOMPARE(form->GLSphere1->LibMaterialName(), QStringLiteral("Horizon"));
        QCOMPARE(form->GLPlane1->LibMaterialName(), QStringLiteral("Instrument"));
        for (const char *name : {"Horizon", "Instrument"}) {
            const TGLLibMaterial *m = form->GLMaterialLibrary1->LibMaterialByName(QLatin1String(name));
            QVERIFY(m);
            QVERIFY(m->hasTexture());
            // After start-up both materials must modulate, even though LoadTexture alone leaves
            // decal mode, as the next test checks.
            QCOMPARE(m->Texture().TextureMode(), tmModulate);
        }
        QCOMPARE(form->GLSphere1->Direction(), Vec3(0, 0, 1));
        QCOMPARE(form->GLSphere1->absolutePosition(), BallCentre);
    }

    void texturesComeFromTheProgramFolder()
    {
        // The program folder ends with a separator, so file names are appended to it directly.
        QCOMPARE(DossierApplication(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
        // LoadTexture leaves its material in decal mode, enabled.
        TGLLibMaterial *again = form->LoadTexture(QStringLiteral("Again"), QStringLiteral("Image1.JPG"));
        // A material loaded afterwards keeps decal mode, unlike the two set up at start-up.
        QCOMPARE(again->Texture().TextureMode(), tmDecal);
        QVERIFY(again->hasTexture());
        // A missing file throws SceneError whose message holds the full path inside the program
        // folder.
        try {
            form->LoadTexture(QStringLiteral("Absent"), QStringLiteral("Absent.jpg"));
            QFAIL("an absent texture was loaded");
        } catch (const SceneError &e) {
            QCOMPARE(e.message(), QStringLiteral("Could not open file: ") + DossierApplication() + QStringLiteral("Absent.jpg"));
        }
        // The material stays in the library even though its picture failed to load.
        QVERIFY(form->GLMaterialLibrary1->LibMaterialByName(QStringLiteral("Absent")));
    }

    void mouseOrbit_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    // Every mouse button orbits the same way: pitch is minus the vertical move and turn is minus
    // the horizontal move.
    void mouseOrbit()
    {
        QFETCH(Qt::MouseButton, button);
        QWidget *view = form->GLSceneViewer1;
        const Vec3 start = form->GLCamera1->Position();
        // Pressing only remembers the point and leaves the camera unchanged.
        QTest::mousePress(view, button, {}, QPoint(100, 100));
        QCOMPARE(form->GLCamera1->Position(), start);
        QTest::mouseMove(view, QPoint(110, 95));
        // From (100, 100) to (110, 95) is dx = 10, dy = -5, which gives pitch 5 and turn -10.
        const Vec3 there = orbitAroundTarget(start, FaceCentre, SceneUp, 5, -10);
        QVERIFY2(near(form->GLCamera1->Position(), there, 1e-9), qPrintable(text(form->GLCamera1->Position())));
        // Moving back to the pressed point must undo the orbit to within 1e-9.
        QTest::mouseMove(view, QPoint(100, 100));
        QVERIFY2(near(form->GLCamera1->Position(), start, 1e-9), qPrintable(text(form->GLCamera1->Position())));
        QTest::mouseRelease(view, button, {}, QPoint(100, 100));
    }

    void modifierMoves_data()
    {
        QTest::addColumn<bool>("pressFirst"); // at (100, 100)
        QTest::addColumn<int>("keys");
        QTest::addColumn<QPoint>("move");
        // Mapped as pitch = -dy and turn = -dx from the remembered point. Moving from (100, 100)
        // to (120, 90) gives (10, -20).
        QTest::addColumn<QPoint>("firstStep");  // pitch, turn
        QTest::addColumn<QPoint>("secondStep"); // a move with Shift to (130, 80) afterwards
        QTest::newRow("Shift") << true << int(Qt::ShiftModifier) << QPoint(120, 90) << QPoint(10, -20) << QPoint(10, -10);
        QTest::newRow("Ctrl") << true << int(Qt::ControlModifier) << QPoint(120, 90) << QPoint(10, -20) << QPoint(10, -10);
        QTest::newRow("Alt") << true << int(Qt::AltModifier) << QPoint(120, 90) << QPoint(10, -20) << QPoint(10, -10);
        // Without a modifier nothing moves and (100, 100) stays remembered, so the Shift move to
        // (130, 80) gives dx = 30, dy = -20, that is (20, -30).
        QTest::newRow("nothing held: no orbit, nothing remembered")
            << true << int(Qt::NoModifier) << QPoint(120, 90) << QPoint(0, 0) << QPoint(20, -30);
        // Without a press the remembered point is (0, 0): (10, 20) gives (-20, -10), then (130,
        // 80) gives dx = 120, dy = 60, that is (-60, -120).
        QTest::newRow("Shift, from (0, 0) right after start")
            << false << int(Qt::ShiftModifier) << QPoint(10, 20) << QPoint(-20, -10) << QPoint(-60, -120);
    }
    void modifierMoves()
    {
        QFETCH(bool, pressFirst);
        QFETCH(int, keys);
        QFETCH(QPoint, move);
        QFETCH(QPoint, firstStep);
        QFETCH(QPoint, secondStep);
        QWidget *view = form->GLSceneViewer1;
        if (pressFirst) {
            // Press and release set the remembered point without leaving a button held, so only
            // modifiers can drive the orbit.
            QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
            QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(100, 100));
        }
        Vec3 expected = form->GLCamera1->Position();
        // The move carries the modifier but no button.
        sendMove(view, move, Qt::KeyboardModifiers(keys));
        expected = orbitAroundTarget(expected, FaceCentre, SceneUp, firstStep.x(), firstStep.y());
        QVERIFY2(near(form->GLCamera1->Position(), expected, 1e-9), qPrintable(text(form->GLCamera1->Position())));
        // Each move replaces the remembered point, which the second expected step relies on.
        sendMove(view, QPoint(130, 80), Qt::ShiftModifier);
        expected = orbitAroundTarget(expected, FaceCentre, SceneUp, secondStep.x(), secondStep.y());
        QVERIFY2(near(form->GLCamera1->Position(), expected, 1e-9), qPrintable(text(form->GLCamera1->Position())));
    }

    void secondPressOfADoubleClickRemembers()
    {
        QWidget *view = form->GLSceneViewer1;
        // The single click first remembers (10, 10), so a later press has to replace it.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(50, 60));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(50, 60));
        const Vec3 start = form->GLCamera1->Position();
        sendMove(view, QPoint(60, 60), Qt::ShiftModifier);
        // From (50, 60) to (60, 60) is dx = 10, dy = 0, which gives turn -10; from (10, 10) the
        // result would differ.
        const Vec3 expected = orbitAroundTarget(start, FaceCentre, SceneUp, 0, -10);
        QVERIFY2(near(form->GLCamera1->Position(), expected, 1e-9), qPrintable(text(form->GLCamera1->Position())));
    }

    void dragOutsideView_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("orbitsOutside");
        // Only a left drag keeps following the mouse outside the view.
        QTest::newRow("left keeps the mouse") << Qt::LeftButton << true;
        QTest::newRow("right does not") << Qt::RightButton << false;
        QTest::newRow("middle does not") << Qt::MiddleButton << false;
    }
    void dragOutsideView()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, orbitsOutside);
        QWidget *view = form->GLSceneViewer1;
        const Vec3 start = form->GLCamera1->Position();
        QTest::mousePress(view, button, {}, QPoint(100, 100));
        // For a left drag, (100, 100) to (-20, 110) is dx = -120, dy = 10, which gives (-10, 120).
        QTest::mouseMove(view, QPoint(-20, 110)); // left of the view
        // Right and middle drags ignore this move and keep (100, 100) as the remembered point.
        const Vec3 outside = orbitsOutside ? orbitAroundTarget(start, FaceCentre, SceneUp, -10, 120) : start;
        QVERIFY2(near(form->GLCamera1->Position(), outside, 1e-9), qPrintable(text(form->GLCamera1->Position())));
        QTest::mouseMove(view, QPoint(110, 95)); // back inside
        // Back inside, the left drag moves from (-20, 110): dx = 130, dy = -15, which gives (15,
        // -130). The other buttons still move from (100, 100), which gives (5, -10).
        const Vec3 inside = orbitsOutside ? orbitAroundTarget(outside, FaceCentre, SceneUp, 15, -130)
                                          : orbitAroundTarget(start, FaceCentre, SceneUp, 5, -10);
        QVERIFY2(near(form->GLCamera1->Position(), inside, 1e-9), qPrintable(text(form->GLCamera1->Position())));
        QTest::mouseRelease(view, button, {}, QPoint(110, 95));
    }

    void rotationButtons_data()
    {
        QTest::addColumn<QString>("button");
        // 't', 'r' and 'p' pick turned, rolled or pitched for the expected orientation.
        QTest::addColumn<char>("operation");
        QTest::addColumn<double>("angle");
        QTest::newRow("BitBtn1 turns -1") << "BitBtn1" << 't' << -1.0;
        QTest::newRow("BitBtn2 turns +1") << "BitBtn2" << 't' << 1.0;
        QTest::newRow("BitBtn3 rolls +1") << "BitBtn3" << 'r' << 1.0;
        QTest::newRow("BitBtn4 rolls -1") << "BitBtn4" << 'r' << -1.0;
        QTest::newRow("BitBtn5 pitches +1") << "BitBtn5" << 'p' << 1.0;
        QTest::newRow("BitBtn6 pitches -1") << "BitBtn6" << 'p' << -1.0;
    }
    void rotationButtons()
    {
        QFETCH(QString, button);
        QFETCH(char, operation);
        QFETCH(double, angle);
        const Vec3 camera = form->GLCamera1->Position();
        Orientation expected;
        // Three clicks compound, so each click has to rotate from the current orientation and not
        // the start one.
        for (int click = 0; click < 3; ++click) {
            QTest::mouseClick(component<QPushButton>(button.toLatin1().constData()), Qt::LeftButton);
            // The expected orientation is built step by step with the same functions, starting
            // from the default orientation.
            expected = operation == 't' ? turned(expected, angle) : operation == 'r' ? rolled(expected, angle) : pitched(expected, angle);
        }
        QVERIFY2(near(form->GLSphere1->Direction(), expected.direction, 1e-6), qPrintable(text(form->GLSphere1->Direction())));
        QVERIFY2(near(form->GLSphere1->Up(), expected.up, 1e-6), qPrintable(text(form->GLSphere1->Up())));
        // The buttons must not move the camera or the ball's position, only the ball's axes.
        QCOMPARE(form->GLCamera1->Position(), camera);
        QCOMPARE(form->GLSphere1->absolutePosition(), BallCentre);
    }

    // The keyboard presses a focused button as a click does; in an edit box Return does nothing.
    void keysOnAFocusedControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("turns");
        QTest::newRow("Return on BitBtn1") << "BitBtn1" << int(Qt::Key_Return) << true;
        QTest::newRow("Enter of the keypad on BitBtn1") << "BitBtn1" << int(Qt::Key_Enter) << true;
        QTest::newRow("Space on BitBtn1") << "BitBtn1" << int(Qt::Key_Space) << true;
        QTest::newRow("Return in Edit1") << "Edit1" << int(Qt::Key_Return) << false;
    }
    void keysOnAFocusedControl()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(bool, turns);
        // the key goes to the control as to the one with the focus
        QTest::keyClick(component<QWidget>(control.toLatin1().constData()), Qt::Key(key));
        // A key that presses BitBtn1 must give exactly one -1 turn; Return in an edit box must
        // leave the ball as it started.
        const Orientation expected = turns ? turned(Orientation(), -1) : Orientation();
        QVERIFY2(near(form->GLSphere1->Direction(), expected.direction, 1e-6), qPrintable(text(form->GLSphere1->Direction())));
        QVERIFY2(near(form->GLSphere1->Up(), expected.up, 1e-6), qPrintable(text(form->GLSphere1->Up())));
    }

    void oppositeButtonsUndo_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("BitBtn2 then BitBtn1") << "BitBtn2" << "BitBtn1";
        QTest::newRow("BitBtn3 then BitBtn4") << "BitBtn3" << "BitBtn4";
        QTest::newRow("BitBtn6 then BitBtn5") << "BitBtn6" << "BitBtn5";
    }
    void oppositeButtonsUndo()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        // From an orientation off the scene's axes.
        for (const char *name : {"BitBtn2", "BitBtn2", "BitBtn5", "BitBtn3"})
            QTest::mouseClick(component<QPushButton>(name), Qt::LeftButton);
        // Snapshot taken after four clicks, so the undo is tested away from the scene's axes.
        const Vec3 d = form->GLSphere1->Direction(), u = form->GLSphere1->Up();
        QTest::mouseClick(component<QPushButton>(first.toLatin1().constData()), Qt::LeftButton);
        // The first click must change something beyond 1e-3, otherwise undoing it would prove
        // nothing.
        QVERIFY(!near(form->GLSphere1->Direction(), d, 1e-3) || !near(form->GLSphere1->Up(), u, 1e-3));
        QTest::mouseClick(component<QPushButton>(second.toLatin1().constData()), Qt::LeftButton);
        // The opposite button must restore both axes within 1e-6.
        QVERIFY(near(form->GLSphere1->Direction(), d, 1e-6) && near(form->GLSphere1->Up(), u, 1e-6));
    }

    void mouseNeverRotatesTheBallNorEditsAnything()
    {
        // A drag may move the camera, so the camera is read only after it.
        QTest::mousePress(form->GLSceneViewer1, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseMove(form->GLSceneViewer1, QPoint(80, 20));
        QTest::mouseRelease(form->GLSceneViewer1, Qt::LeftButton, {}, QPoint(80, 20));
        const Vec3 camera = form->GLCamera1->Position();
        QCOMPARE(form->GLSphere1->Direction(), Vec3(0, 0, 1));
        QTest::keyClicks(component<QLineEdit>("Edit1"), QStringLiteral("45"));
        // Typing appends to the edit's caption, and the ball still does not change, so the edit
        // boxes drive nothing.
        QCOMPARE(component<QLineEdit>("Edit1")->text(), QStringLiteral("Edit145"));
        QCOMPARE(form->GLSphere1->Direction(), Vec3(0, 0, 1));
        QCOMPARE(form->GLCamera1->Position(), camera);
    }

    void startView()
    {
        const QImage view = frame();
        // The framebuffer must match the widget size, with no scaling.
        QCOMPARE(view.size(), QSize(225, 233));
        const QString wrong = mismatches(view, startPosition(), startViewProbes());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    void ballButtonChangesTheBallOnly()
    {
        const Orientation aligned;
        // mid(2) drops the sky and ground probes and keeps the three on the face.
        const QList<ViewProbe> faceProbes = startViewProbes().mid(2);
        const QImage before = frame();
        // Latitude 5 above the start horizon must be sky before any click.
        QVERIFY(mismatches(before, startPosition(), {{"just above the horizon", ballPoint(aligned, -30, 5), isSky}}).isEmpty());
        // Ten clicks of +1 pitch each raise the ball's front by 10 degrees.
        for (int click = 0; click < 10; ++click)
            QTest::mouseClick(component<QPushButton>("BitBtn5"), Qt::LeftButton);
        const QImage after = frame();
        // The ball's front rose by 10 degrees: ground where the sky was.
        const QString wrong = mismatches(after, startPosition(), {{"just above the horizon", ballPoint(aligned, -30, 5), isGround}});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // The face and the camera did not move.
        for (const ViewProbe &probe : faceProbes) {
            const QPoint at = inView(startPosition(), probe.point);
            QCOMPARE(after.pixel(at), before.pixel(at));
        }
        // (0, 0) and (224, 232) are the first and last pixels of the 225 x 233 view.
        QCOMPARE(after.pixel(0, 0), before.pixel(0, 0));
        QCOMPARE(after.pixel(224, 232), before.pixel(224, 232));
        // The camera must still be at the start position.
        QVERIFY2(near(form->GLCamera1->Position(), startPosition(), 1e-6), qPrintable(text(form->GLCamera1->Position())));
    }

    void sideViewHasWhiteCorners()
    {
        // From the start view the face fills the whole view; seen edge-on, after a quarter turn,
        // the background shows in every corner and the ball in the middle.
        QWidget *view = form->GLSceneViewer1;
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(20, 100));
        // From (20, 100) to (110, 100) is dx = 90, dy = 0, which gives turn -90 and pitch 0: a
        // quarter turn.
        QTest::mouseMove(view, QPoint(110, 100));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(110, 100));
        const QImage side = frame();
        for (QPoint corner : {QPoint(0, 0), QPoint(224, 0), QPoint(0, 232), QPoint(224, 232)})
            QVERIFY2(isWhite(side.pixel(corner)), qPrintable(QString::number(side.pixel(corner), 16)));
        // A point above the view's centre must show the ball's sky.
        const QRgb middle = side.pixel(112, 80);
        QVERIFY2(isSky(middle), qPrintable(QString::number(middle, 16)));
    }

    void startsInAProgramFolderOfItsOwn_data()
    {
        // Texture files copied into the program folder.
        QTest::addColumn<QStringList>("present");
        // File written with bytes that are not a picture; empty means none.
        QTest::addColumn<QString>("undecodable");
        QTest::addColumn<QString>("box"); // the message's start; empty: no box
        // "start" expects startPosition(); any other value expects the origin.
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QString>("sphere");
        QTest::addColumn<QString>("plane");
        // Each entry is the material name, a space, then "picture" or "none".
        QTest::addColumn<QStringList>("materials");
        const QStringList both{"FondHorizon1.jpg", "Image1.JPG"};
        QTest::newRow("both textures, another working folder")
            << both << QString() << QString() << "start" << "Horizon" << "Instrument"
            << QStringList{"Horizon picture", "Instrument picture"};
        // With the ball's texture missing, the expected report has one error box, the camera at
        // the origin, no material on either object and only Horizon in the library.
        QTest::newRow("ball texture missing")
            << QStringList{"Image1.JPG"} << QString() << "Could not open file: %1FondHorizon1.jpg." << "origin"
            << QString() << QString() << QStringList{"Horizon none"};
        QTest::newRow("face texture missing")
            << QStringList{"FondHorizon1.jpg"} << QString() << "Could not open file: %1Image1.JPG." << "origin"
            << "Horizon" << QString() << QStringList{"Horizon picture", "Instrument none"};
        // A picture that cannot be decoded gives a different message, with a decoder explanation
        // after the prefix.
        QTest::newRow("ball texture undecodable")
            << QStringList{"Image1.JPG"} << "FondHorizon1.jpg" << "Could not read picture %1FondHorizon1.jpg: "
            << "origin" << QString() << QString() << QStringList{"Horizon none"};
    }
    void startsInAProgramFolderOfItsOwn()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, undecodable);
        QFETCH(QString, box);
        QFETCH(QString, camera);
        QFETCH(QString, sphere);
        QFETCH(QString, plane);
        QFETCH(QStringList, materials);
        QTemporaryDir programFolder, workingFolder;
        // The canonical path is used so the folder compares equal with the path the child builds
        // into its messages.
        const QString folder = QFileInfo(programFolder.path()).canonicalFilePath() + QLatin1Char('/');
        // The copy's name also gives the box caption checked below.
        const QString program = folder + QStringLiteral("TestBrumelloWindow");
        copyFile(QCoreApplication::applicationFilePath(), program);
        for (const QString &name : present)
            copyFile(resourcePath(name), folder + name);
        if (!undecodable.isEmpty())
            writeFile(folder + undecodable, "not a picture");
        // Broken decoys in the working folder: reading from there would fail.
        for (const char *name : TextureNames)
            writeFile(workingFolder.filePath(QLatin1String(name)), "decoy");

        QProcess process;
        // The working folder differs from the program folder, so textures can only be found
        // through the program's location.
        process.setWorkingDirectory(workingFolder.path());
        process.start(program, {QStringLiteral("--report-window")});
        // Two minutes covers process start-up and the child's own 30-second frame wait.
        QVERIFY(process.waitForFinished(120000));
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // Standard error is shown when the exit code is nonzero, including 3 for no frame.
        QVERIFY2(process.exitCode() == 0, qPrintable(err));
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);

        const QStringList boxLines = lines.filter(QRegularExpression(QStringLiteral("^box\t")));
        if (box.isEmpty()) {
            QVERIFY2(boxLines.isEmpty(), qPrintable(boxLines.join('\n')));
        } else {
            QCOMPARE(boxLines.size(), 1); // exactly one box
            const QStringList fields = boxLines.first().split('\t');
            QCOMPARE(fields.value(1), QStringLiteral("error"));
            QCOMPARE(fields.value(2), QStringLiteral("Testbrumellowindow")); // the program's name
            const QString expected = box.arg(folder);
            // A message ending in '.' is compared whole. Otherwise it is a prefix that must be
            // followed by more than 3 characters and end with '.'.
            if (expected.endsWith('.'))
                QCOMPARE(fields.value(3), expected);
            else
                QVERIFY2(fields.value(3).startsWith(expected) && fields.value(3).endsWith('.')
                             && fields.value(3).size() > expected.size() + 3,
                         qPrintable(fields.value(3)));
        }
        QVERIFY(lines.contains(QStringLiteral("shown\t1")));
        // mid(7) skips "camera\t"; a missing line yields an empty string and fails the size check.
        const QString cameraLine = lines.filter(QRegularExpression(QStringLiteral("^camera\t"))).value(0);
        const QStringList xyz = cameraLine.mid(7).split(' ');
        QCOMPARE(xyz.size(), 3);
        const Vec3 position{xyz[0].toDouble(), xyz[1].toDouble(), xyz[2].toDouble()};
        // 1e-4 is enough for the numbers the child prints.
        QVERIFY2(near(position, camera == QLatin1String("start") ? startPosition() : Vec3{}, 1e-4), qPrintable(cameraLine));
        QVERIFY(lines.contains(QStringLiteral("sphere\t") + sphere));
        QVERIFY(lines.contains(QStringLiteral("plane\t") + plane));
        QStringList seen;
        for (const QString &line : lines.filter(QRegularExpression(QStringLiteral("^material\t"))))
            seen << line.mid(9).replace('\t', ' ');
        QCOMPARE(seen, materials);
    }

    void programStartedFromAnotherFolderShowsItsTextures()
    {
        // The built program itself, started in a folder holding broken decoys of its textures:
        // its window (at its place, no window manager here) shows the textured start view. With
        // a texture not found, an error box would come first and hold the window back.
        form.reset();
        QTemporaryDir workingFolder;
        for (const char *name : TextureNames)
            writeFile(workingFolder.filePath(QLatin1String(name)), "decoy");
        QProcess process;
        process.setWorkingDirectory(workingFolder.path());
        process.start(QStringLiteral(PROJECT_BINARY_DIR "/instrument_viewer/brumello"));
        QVERIFY(process.waitForStarted());
        QScreen *screen = QGuiApplication::primaryScreen();
        // The window's corner (198, 114) plus the view's offset (16, 16) within it, at the view's
        // size.
        const QRect viewOnScreen(198 + 16, 114 + 16, 225, 233);
        QString wrong = QStringLiteral("nothing grabbed");
        // The screen is grabbed again and again until all probes match or 60 seconds pass; wrong
        // keeps the last mismatch list for the failure message.
        QTRY_VERIFY2_WITH_TIMEOUT(
            (wrong = mismatches(screen->grabWindow(0, viewOnScreen.x(), viewOnScreen.y(), 225, 233).toImage(),
                                startPosition(), startViewProbes()))
                .isEmpty(),
            qPrintable(wrong), 60000);
        // The program has no way to exit by itself here, so it is terminated and then waited for.
        process.terminate();
        QVERIFY(process.waitForFinished(30000));
    }

    void frameTime()
    {
        // One frame of the start view, drawn and finished; showing the view has drawn the
        // first one, which built the geometry and the textures' mipmaps.
        struct TimedViewer : TGLSceneViewer {
            // Gives access to the protected paintGL, so a frame can be drawn without going through
            // the event loop.
            void draw() { paintGL(); }
        } viewer;
        viewer.resize(225, 233);
        // The form's camera is shared, so this viewer shows the start view.
        viewer.setCamera(form->GLCamera1);
        QSignalSpy frames(&viewer, &QOpenGLWidget::frameSwapped);
        viewer.show();
        // The first frame is awaited so its one-time setup stays out of the timing.
        QTRY_VERIFY(!frames.isEmpty());
        // The GL context must be current for paintGL, glFinish and glGetString outside Qt's own
        // painting.
        viewer.makeCurrent();
        const int count = 200;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < count; ++i) {
            viewer.draw();
            // glFinish makes each measured frame include the GPU's completed work, not just the
            // queued commands.
            glFinish();
        }
        // Nanoseconds become milliseconds per frame; for example, 1.2e9 ns over 200 frames gives 6
        // ms.
        const double frameMs = clock.nsecsElapsed() / 1e6 / count;
        // The renderer string is read while the context is still current.
        const QByteArray renderer(reinterpret_cast<const char *>(glGetString(GL_RENDERER)));
        viewer.doneCurrent();
        qInfo("renderer %s: %.2f ms a frame over %d frames", renderer.constData(), frameMs, count);
        // A few milliseconds on the software rasteriser; far more means work redone every frame.
        QVERIFY2(frameMs < 40, qPrintable(QString::number(frameMs)));
    }
};

int main(int argc, char **argv)
{
    // Checked before any QApplication exists, because reportWindow creates its own.
    if (argc > 1 && qstrcmp(argv[1], "--report-window") == 0)
        return reportWindow(argc, argv);
    QApplication app(argc, argv);
    // Fixed 96 dpi keeps font and pixel sizes independent of the screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestBrumelloWindow test;
    // Records this source file's folder for QtTest lookups of test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "TestBrumelloWindow.moc"
