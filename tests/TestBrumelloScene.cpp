// The scene graph on its own: orbit and rotation geometry, projection, texture materials, the
// scene table, and what the viewer draws.
#include "platform/scene/MaterialLibrary.h"
#include "platform/scene/SceneDefinition.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneMath.h"
#include "platform/scene/SceneObjects.h"
#include "platform/scene/SceneViewer.h"

#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace platform::scene;

namespace {

// The point every orbit test circles. From the origin it lies sqrt(2² + 2² + 2.7²) = sqrt(15.29) ≈
// 3.9102 away, the distance startOrbit pins.
const Vec3 FaceCentre{2, 2, 2.7};
// The +y axis. It is passed to every orbit and angle call, so "angle from up" is measured from +y.
const Vec3 SceneUp{0, 1, 0};

// The tolerance is inclusive and compares the Euclidean distance, not each coordinate on its own.
bool near(const Vec3 &a, const Vec3 &b, double tolerance)
{
    return (a - b).length() <= tolerance;
}

// Used only to put a vector into failure messages.
QString text(const Vec3 &v) { return QStringLiteral("(%1, %2, %3)").arg(v.x).arg(v.y).arg(v.z); }

// Writes a picture of four coloured quarters, so that a drawing shows which way it is mapped.
QString writeQuarters(const QString &path, int size = 64)
{
    // The picture has four flat quarters: red top left, green top right, blue bottom left, yellow
    // bottom right. With the default 64, h is 32, so a pixel such as (5, 5) is red.
    QImage image(size, size, QImage::Format_RGB32);
    const int h = size / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, y < h ? (x < h ? qRgb(230, 20, 20) : qRgb(20, 200, 20))
                                       : (x < h ? qRgb(20, 20, 230) : qRgb(230, 230, 20)));
    // Saved as JPEG at quality 95, so colours come back slightly shifted. This is why classify
    // uses wide thresholds rather than exact values.
    QImageWriter writer(path, "jpeg");
    writer.setQuality(95);
    // qFatal ends the whole test run, not just the current test function.
    if (!writer.write(image))
        qFatal("cannot write %s", qPrintable(path));
    // The path is returned so that a call can go straight into AddTextureMaterial.
    return path;
}

// Background is the near-white left where nothing is drawn.
enum class Quarter { TopLeft, TopRight, BottomLeft, BottomRight, Background };

// Sorts a pixel into one of the quarters' colours by thresholds. For example, a red of (228, 22,
// 18) after JPEG still passes as TopLeft.
Quarter classify(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    // Checked first, so near-white never reaches the colour tests below.
    if (r > 200 && g > 200 && b > 200)
        return Quarter::Background;
    if (r > 150 && g > 150 && b < 100)
        return Quarter::BottomRight;
    if (r > 150 && g < 100 && b < 100)
        return Quarter::TopLeft;
    if (g > 150 && r < 100 && b < 100)
        return Quarter::TopRight;
    if (b > 150 && r < 100 && g < 100)
        return Quarter::BottomLeft;
    // Quarter(-1) is none of the named values, so comparing it with any expected Quarter fails and
    // the message shows the raw pixel.
    return Quarter(-1);
}

// A viewer whose drawing can be timed and whose objects count their geometry builds.
class CountingSphere : public TGLSphere {
public:
    using TGLSphere::TGLSphere;
    // Counts each build and then delegates, so the drawing still happens as usual. drawing() uses
    // the count to show that the geometry is built once and reused across frames.
    void buildGeometry() const override
    {
        ++builds;
        TGLSphere::buildGeometry();
    }
    // Mutable because buildGeometry is const.
    mutable int builds = 0;
};

} // namespace

// Tests the free geometry functions (orbit, angle from up, frustum, projection, orientation steps)
// directly, then the same behaviour through scene objects, the material library, buildScene and a
// live viewer.
class TestBrumelloScene : public QObject {
    Q_OBJECT
private slots:
    void startOrbit()
    {
        const Vec3 start{0, 0, 0};
        // The distance is compared to four decimals by rounding ×1e4: 3.9102 gives 39102.
        QCOMPARE(qRound((start - FaceCentre).length() * 1e4), 39102);
        // The offset from the target is (-2, -2, -2.7), so cos = -2 / 3.9102 ≈ -0.5115, which is
        // 120.76° from up.
        QCOMPARE(qRound(radToDeg(angleFromUp(start, FaceCentre, SceneUp)) * 100), 12076);
        // Pitch -30 and turn 145 give the start view that the other orbit tests also begin from.
        const Vec3 moved = orbitAroundTarget(start, FaceCentre, SceneUp, -30, 145);
        QVERIFY2(near(moved, {2.104, 1.948, 6.609}, 0.0015), qPrintable(text(moved)));
        // 120.76 - 30 = 90.76: a negative pitch lowers the angle from up by the same number of
        // degrees, which means the camera rises.
        QCOMPARE(qRound(radToDeg(angleFromUp(moved, FaceCentre, SceneUp)) * 100), 9076);
        // Orbiting keeps the camera's distance to the target unchanged, to 1e-12.
        QVERIFY(qAbs((moved - FaceCentre).length() - (start - FaceCentre).length()) < 1e-12);
    }

    // Each row gives the expected sign of change; a 0 means no change. A positive pitch raises the
    // angle from up, so the camera goes lower. A negative turn moves the camera towards -x.
    void orbitSenses_data()
    {
        QTest::addColumn<double>("pitch");
        QTest::addColumn<double>("turn");
        QTest::addColumn<int>("angleFromUpChange"); // sign
        QTest::addColumn<int>("xChange");           // sign, from the start view
        QTest::newRow("pointer up: lower") << 5.0 << 0.0 << 1 << 0;
        QTest::newRow("pointer down: higher") << -5.0 << 0.0 << -1 << 0;
        QTest::newRow("pointer right: towards -x") << 0.0 << -10.0 << 0 << -1;
        QTest::newRow("pointer left: towards +x") << 0.0 << 10.0 << 0 << 1;
    }
    void orbitSenses()
    {
        QFETCH(double, pitch);
        QFETCH(double, turn);
        QFETCH(int, angleFromUpChange);
        QFETCH(int, xChange);
        // The same start view as startOrbit reaches, at about 90.76° from up.
        const Vec3 start = orbitAroundTarget({0, 0, 0}, FaceCentre, SceneUp, -30, 145);
        const Vec3 moved = orbitAroundTarget(start, FaceCentre, SceneUp, pitch, turn);
        // The difference is taken in radians, then converted, so the sign holds even for small
        // steps.
        const double angleChange = radToDeg(angleFromUp(moved, FaceCentre, SceneUp) - angleFromUp(start, FaceCentre, SceneUp));
        // A pitch of 5 changes the angle from up by about 5 degrees; the rounding absorbs small
        // error.
        QCOMPARE(qRound(angleChange), int(pitch));
        // The ±1e-9 dead band makes turn-only rows read 0 for the angle change.
        QCOMPARE(angleChange > 1e-9 ? 1 : angleChange < -1e-9 ? -1 : 0, angleFromUpChange);
        const double dx = moved.x - start.x;
        // A 0.01 dead band on x, so that a pure pitch reads as no sideways move.
        QCOMPARE(qAbs(dx) < 0.01 ? 0 : dx > 0 ? 1 : -1, xChange);
        // The turn is about the up axis: the camera's height does not change with it.
        if (pitch == 0)
            QVERIFY(qAbs(moved.y - start.y) < 1e-12);
        // Neither pitch nor turn changes the distance to the target.
        QVERIFY(qAbs((moved - FaceCentre).length() - (start - FaceCentre).length()) < 1e-12);
    }

    void orbitStepBackReturns()
    {
        const Vec3 start = orbitAroundTarget({0, 0, 0}, FaceCentre, SceneUp, -30, 145);
        const Vec3 there = orbitAroundTarget(start, FaceCentre, SceneUp, 5, -10);
        // This makes sure the first move really went somewhere, so the return check below is not
        // trivially true.
        QVERIFY(!near(there, start, 0.1));
        // The opposite pitch and turn in one call undo the first call to 1e-12.
        const Vec3 back = orbitAroundTarget(there, FaceCentre, SceneUp, -5, 10);
        QVERIFY2(near(back, start, 1e-12), qPrintable(text(back)));
    }

    // The limits are in radians, like angleFromUp's result. A pitch of ±200 degrees from 90.76°
    // would pass a pole, so it is clamped.
    void orbitPoleLimits_data()
    {
        QTest::addColumn<double>("bigPitch");
        QTest::addColumn<double>("limit");
        // A negative pitch lowers the angle from up, so -200 runs into the top limit of 0.025 rad.
        QTest::newRow("over the top") << -200.0 << OrbitPoleMargin;
        QTest::newRow("under the bottom") << 200.0 << Pi - OrbitPoleMargin;
    }
    void orbitPoleLimits()
    {
        QFETCH(double, bigPitch);
        QFETCH(double, limit);
        // The margin is pinned at 0.025 rad, about 1.43°, so the limit rows above stay meaningful.
        QCOMPARE(OrbitPoleMargin, 0.025);
        const Vec3 start = orbitAroundTarget({0, 0, 0}, FaceCentre, SceneUp, -30, 145);
        // The clamp lands exactly on the limit, to within 1e-9, and not merely near it.
        const Vec3 atLimit = orbitAroundTarget(start, FaceCentre, SceneUp, bigPitch, 0);
        QVERIFY(qAbs(angleFromUp(atLimit, FaceCentre, SceneUp) - limit) < 1e-9);
        // Further the same way changes nothing vertically, a turn still turns.
        const Vec3 further = orbitAroundTarget(atLimit, FaceCentre, SceneUp, bigPitch / 20, 0);
        QVERIFY2(near(further, atLimit, 1e-9), qPrintable(text(further)));
        const Vec3 turned = orbitAroundTarget(atLimit, FaceCentre, SceneUp, bigPitch / 20, 90);
        // At the pole, a 90 degree turn keeps the height, so the turn still works there.
        QVERIFY(qAbs(turned.y - atLimit.y) < 1e-9);
        QVERIFY(!near(turned, atLimit, 0.05));
        // And the way back leaves the pole.
        const Vec3 back = orbitAroundTarget(atLimit, FaceCentre, SceneUp, -bigPitch / 20, 0);
        // Ten degrees back moves more than 9 degrees off the limit. So the next pitch starts from
        // the clamped angle, with no stored overshoot to undo first.
        QVERIFY(qAbs(angleFromUp(back, FaceCentre, SceneUp) - limit) > degToRad(9));
    }

    void orbitStraightAboveTarget()
    {
        // With no horizontal offset the pitch axis is undefined; x is taken, and the camera
        // still keeps its distance and leaves the pole.
        const Vec3 above = FaceCentre + Vec3{0, 3, 0};
        // Starting at angle 0 from up, a pitch of 10 ends at 10 degrees from up and still 3 units
        // from the target.
        const Vec3 moved = orbitAroundTarget(above, FaceCentre, SceneUp, 10, 0);
        QVERIFY(qAbs((moved - FaceCentre).length() - 3) < 1e-12);
        QVERIFY(qAbs(radToDeg(angleFromUp(moved, FaceCentre, SceneUp)) - 10) < 1e-6);
    }

    // The 50 and 100 passed to perspectiveFrustum are a 50 mm lens and a depth of 100. The near
    // plane times the larger side is 377.95 in both rows: 1.6221 × 233 and 0.8111 × 466.
    void projection_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("nearPlane");
        QTest::addColumn<double>("horizontal");
        QTest::addColumn<double>("vertical");
        // Each angle is 2·atan(half side / 377.95). Half of 225 is 112.5, which gives 33.15°; half
        // of 233 is 116.5, which gives 34.26°.
        QTest::newRow("the view, 225 x 233") << 225 << 233 << 1.6221 << 33.15 << 34.26;
        // Wider than high: the near plane follows the width.
        QTest::newRow("466 x 225") << 466 << 225 << 0.8111 << 63.31 << 33.15;
    }
    void projection()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, nearPlane);
        QFETCH(double, horizontal);
        QFETCH(double, vertical);
        // The far plane is the near plane plus the 100 given here.
        const Frustum f = perspectiveFrustum(width, height, 50, 100);
        QCOMPARE(qRound(f.nearPlane * 1e4), qRound(nearPlane * 1e4));
        QCOMPARE(qRound(f.farPlane * 1e4), qRound((nearPlane + 100) * 1e4));
        // Angles are compared to a hundredth of a degree.
        QCOMPARE(qRound(f.horizontalAngleDegrees() * 100), qRound(horizontal * 100));
        QCOMPARE(qRound(f.verticalAngleDegrees() * 100), qRound(vertical * 100));
    }

    void projectionScaleDoesNotDependOnViewSize()
    {
        // A point off the line of sight lands the same number of pixels from the view's
        // centre whatever the view's size.
        const Matrix4 view = lookAtMatrix({0, 0, 5}, {0, 0, 0}, SceneUp);
        // From the camera 5 units away, the point is at tangents 0.08 and -0.06.
        const Vec3 point{0.4, -0.3, 0};
        QList<Vec3> offsets;
        for (QSize size : {QSize(225, 233), QSize(600, 200), QSize(100, 300)}) {
            const Frustum f = perspectiveFrustum(size.width(), size.height(), 50, 100);
            // Each size gets its own frustum, as a viewer of that size would.
            const Vec3 p = projectToView(frustumMatrix(f), view, point, size.width(), size.height());
            // The offsets are taken from the view's centre. Screen y grows downward, so the
            // point's negative y gives a positive offset.
            offsets.append({p.x - size.width() / 2.0, p.y - size.height() / 2.0, 0});
        }
        // 50 mm at 96 dpi is 377.95 pixels per unit of tangent.
        QVERIFY2(near(offsets[0], {0.4 / 5 * 377.95, 0.3 / 5 * 377.95, 0}, 0.01), qPrintable(text(offsets[0])));
        // The pixel offset does not depend on the view's size: 30.24 and 22.68 pixels for all
        // three sizes.
        QVERIFY(near(offsets[1], offsets[0], 1e-9));
        QVERIFY(near(offsets[2], offsets[0], 1e-9));
    }

    // An empty Vec3 in a column means that vector must not move. For each operation, one of the
    // two vectors is its axis.
    void rotationSenses_data()
    {
        QTest::addColumn<char>("operation");
        QTest::addColumn<double>("angle");
        // 't', 'r' and 'p' choose turned, rolled or pitched.
        QTest::addColumn<Vec3>("movedDirection"); // where the moving vector goes, from the start
        QTest::addColumn<Vec3>("movedUp");
        // Seen from the start view (camera on +z, looking at -z, +x to its right).
        QTest::newRow("BitBtn1 turn -1: front to the right") << 't' << -1.0 << Vec3{1, 0, 0} << Vec3{};
        QTest::newRow("BitBtn2 turn +1: front to the left") << 't' << 1.0 << Vec3{-1, 0, 0} << Vec3{};
        QTest::newRow("BitBtn3 roll +1: clockwise") << 'r' << 1.0 << Vec3{} << Vec3{1, 0, 0};
        QTest::newRow("BitBtn4 roll -1: anticlockwise") << 'r' << -1.0 << Vec3{} << Vec3{-1, 0, 0};
        QTest::newRow("BitBtn5 pitch +1: front rises") << 'p' << 1.0 << Vec3{0, 1, 0} << Vec3{0, 0, -1};
        QTest::newRow("BitBtn6 pitch -1: front sinks") << 'p' << -1.0 << Vec3{0, -1, 0} << Vec3{0, 0, 1};
    }
    void rotationSenses()
    {
        QFETCH(char, operation);
        QFETCH(double, angle);
        QFETCH(Vec3, movedDirection);
        QFETCH(Vec3, movedUp);
        // A default Orientation is the start view the row names describe.
        const Orientation start;
        const Orientation after = operation == 't' ? turned(start, angle)
                                  : operation == 'r' ? rolled(start, angle)
                                                     : pitched(start, angle);
        // Each moving vector turns by one degree towards the expected side; the axis stays.
        auto expected = [](const Vec3 &from, const Vec3 &towards) {
            // This is a one-degree rotation of from towards towards. It holds only because every
            // non-empty expectation is a unit vector perpendicular to from.
            return towards == Vec3{} ? from : from * std::cos(degToRad(1)) + towards * std::sin(degToRad(1));
        };
        QVERIFY2(near(after.direction, expected(start.direction, movedDirection), 1e-12), qPrintable(text(after.direction)));
        QVERIFY2(near(after.up, expected(start.up, movedUp), 1e-12), qPrintable(text(after.up)));
        // One step keeps both vectors unit length.
        QVERIFY(qAbs(after.direction.length() - 1) < 1e-12 && qAbs(after.up.length() - 1) < 1e-12);
    }

    void objectStepsAndAngles_data()
    {
        QTest::addColumn<char>("operation");
        QTest::newRow("turn") << 't';
        QTest::newRow("roll") << 'r';
        QTest::newRow("pitch") << 'p';
    }
    void objectStepsAndAngles()
    {
        QFETCH(char, operation);
        TGLScene scene;
        // The same steps as rotationSenses, now through a scene object's Turn, Roll and Pitch and
        // the angles it reports.
        auto *ball = scene.addObject<TGLSphere>(QStringLiteral("ball"));
        // Away from the start, so that the axes are not the scene's.
        ball->Turn(37);
        ball->Pitch(-21);
        ball->Roll(12);
        const Vec3 d0 = ball->Direction(), u0 = ball->Up();
        // The step is a float, so it goes through the object's own interface, not through the
        // double free functions.
        auto step = [&](float a) {
            operation == 't' ? ball->Turn(a) : operation == 'r' ? ball->Roll(a) : ball->Pitch(a);
        };
        auto angle = [&] {
            return operation == 't' ? ball->TurnAngle() : operation == 'r' ? ball->RollAngle() : ball->PitchAngle();
        };
        const double a0 = angle();
        step(1);
        // Either vector may stay, because each operation leaves its own axis in place; at least
        // one must move.
        QVERIFY(!near(ball->Direction(), d0, 0.01) || !near(ball->Up(), u0, 0.01));
        // A step of 1 changes the reported angle by 1 degree, to within 0.0005.
        QCOMPARE(qRound((angle() - a0) * 1000), 1000);
        step(-1);
        // Stepping back restores both vectors to 1e-12 and the angle too.
        QVERIFY2(near(ball->Direction(), d0, 1e-12) && near(ball->Up(), u0, 1e-12),
                 qPrintable(text(ball->Direction()) + text(ball->Up())));
        QCOMPARE(angle(), a0);
        // The angle stays within a turn.
        for (int i = 0; i < 200; ++i)
            step(1);
        // After 200 single-degree steps the reported angle is wrapped, not accumulated past a full
        // turn.
        QCOMPARE(qRound(angle()), qRound(wrapDegrees(a0 + 200)));
    }

    void rotationsDoNotCommute()
    {
        // Turn then pitch, against pitch then turn.
        const Orientation a = pitched(turned(Orientation{}, 30), 30);
        const Orientation b = turned(pitched(Orientation{}, 30), 30);
        // The two orders end more than 0.01 apart, so callers must keep the order of their steps.
        QVERIFY(!near(a.direction, b.direction, 0.01));
    }

    void manyStepsStayOrthonormal()
    {
        // There are 3000 mixed steps of awkward sizes. Any rounding that builds up in length or
        // angle would show here.
        Orientation o;
        for (int i = 0; i < 3000; ++i)
            o = i % 3 == 0 ? turned(o, 1.7) : i % 3 == 1 ? rolled(o, -2.3) : pitched(o, 0.9);
        QVERIFY(qAbs(o.direction.length() - 1) < 1e-12);
        QVERIFY(qAbs(o.up.length() - 1) < 1e-12);
        // Direction and up stay perpendicular.
        QVERIFY(qAbs(o.direction.dot(o.up)) < 1e-12);
    }

    // The file type is judged by the extension, in any letter case. A gif name holding JPEG bytes
    // is still rejected.
    void textureMaterial_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("content"); // "jpeg", "none" or the bytes themselves
        QTest::addColumn<QString>("errorStart"); // empty: loads
        QTest::newRow("lower-case extension") << "ball.jpg" << "jpeg" << QString();
        QTest::newRow("upper-case extension") << "Image1.JPG" << "jpeg" << QString();
        QTest::newRow("mixed-case jpeg") << "face.JpEg" << "jpeg" << QString();
        // A missing file reports the path with no reason; an unreadable one adds a reason after
        // the path.
        QTest::newRow("missing") << "FondHorizon1.jpg" << "none" << "Could not open file: ";
        QTest::newRow("not a JPEG") << "FondHorizon1.jpg" << "BM this is no picture" << "Could not read picture ";
        QTest::newRow("empty file") << "FondHorizon1.jpg" << "" << "Could not read picture ";
        QTest::newRow("unknown kind") << "ball.gif" << "jpeg" << "Unknown picture file type: ";
    }
    void textureMaterial()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, content);
        QFETCH(QString, errorStart);
        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        // With "none" no file is written, so the open fails.
        if (content != QLatin1String("none")) {
            QByteArray bytes = content.toUtf8();
            if (content == QLatin1String("jpeg")) {
                // A real JPEG is written under a neutral name, then its bytes are copied to the
                // tested name. Only the extension differs between rows.
                QFile source(writeQuarters(dir.filePath(QStringLiteral("source.jpg"))));
                QVERIFY(source.open(QIODevice::ReadOnly));
                bytes = source.readAll();
            }
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        TGLMaterialLibrary library;
        QSignalSpy changes(&library, &TGLMaterialLibrary::changed);
        TGLLibMaterial *material = nullptr;
        QString error;
        // A failed load throws SceneError, but the checks below show the material was still added.
        try {
            material = library.AddTextureMaterial(QStringLiteral("Horizon"), path);
        } catch (const SceneError &e) {
            error = e.message();
        }
        // Either way the material is in the library, enabled and in modulate mode.
        TGLLibMaterial *byName = library.LibMaterialByName(QStringLiteral("Horizon"));
        QVERIFY(byName);
        QVERIFY(!byName->Texture().Disabled());
        QCOMPARE(byName->Texture().TextureMode(), tmModulate);
        // The library signals a change even when the load fails.
        QVERIFY(!changes.isEmpty());
        if (errorStart.isEmpty()) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(material, byName);
            // The library keeps the picture at its 64 × 64 source size.
            QCOMPARE(material->Texture().Image().size(), QSize(64, 64));
            QVERIFY(material->hasTexture());
            // Pixel (5, 5) stays red, so the picture is loaded the right way up and not mirrored.
            QCOMPARE(classify(material->Texture().Image().pixel(5, 5)), Quarter::TopLeft);
        } else {
            QVERIFY2(error.startsWith(errorStart + path), qPrintable(error));
            if (errorStart.startsWith(QLatin1String("Could not read")))
                QVERIFY2(error.size() > errorStart.size() + path.size() + 5, qPrintable(error)); // the reason
            else
                QCOMPARE(error, errorStart + path);
            // A failed material has no picture, so a viewer cannot draw a stale one.
            QVERIFY(byName->Texture().Image().isNull());
            QVERIFY(!byName->hasTexture());
        }
    }

    // The rows build a camera, a parent and a child. Objects are looked up by name, and a library
    // is matched by its objectName, "Lib".
    void sceneTable()
    {
        TGLScene scene;
        TGLMaterialLibrary library;
        library.setObjectName(QStringLiteral("Lib"));
        const ObjectDefinition rows[] = {
            {.name = "Cam", .kind = CameraSettings{.targetObject = "Child"}, .position = {0, 0, 9}},
            {.name = "Group", .kind = DummyCubeSettings{}, .position = {1, 2, 3}, .scale = {2, 2, 2}},
            {.name = "Child", .parent = "Group", .kind = SphereSettings{.radius = 0.25, .slices = 8, .stacks = 6},
             .position = {1, 0, 0}, .materialLibrary = "Lib"},
        };
        // The library is found through the list given here, matched on objectName.
        buildScene(scene, rows, {&library});
        auto *child = qobject_cast<TGLSphere *>(scene.findObject(QStringLiteral("Child")));
        QVERIFY(child);
        // The parent link is resolved by name.
        QCOMPARE(child->parentObject(), scene.findObject(QStringLiteral("Group")));
        QCOMPARE(child->Slices(), 8);
        // The materialLibrary "Lib" resolves to the library passed in.
        QCOMPARE(child->MaterialLibrary(), &library);
        // Children sit in the frame of their parent, scale included.
        QVERIFY2(near(child->absolutePosition(), {3, 2, 3}, 1e-12), qPrintable(text(child->absolutePosition())));
        // A target named before it exists is found.
        auto *camera = qobject_cast<TGLCamera *>(scene.findObject(QStringLiteral("Cam")));
        // Cam names Child before Child's row, so buildScene must resolve targets after building
        // every row.
        QCOMPARE(camera->TargetObject(), child);
        // Cam and Group are roots; Child hangs under Group.
        QCOMPARE(scene.rootObjects().size(), 2);

        const ObjectDefinition badParent[] = {{.name = "X", .parent = "Nobody", .kind = PlaneSettings{}}};
        // An unknown parent or library throws std::logic_error, even on a scene that already holds
        // objects.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, buildScene(scene, badParent, {}));
        const ObjectDefinition badLibrary[] = {{.name = "Y", .kind = PlaneSettings{}, .materialLibrary = "None"}};
        QVERIFY_THROWS_EXCEPTION(std::logic_error, buildScene(scene, badLibrary, {&library}));
    }

    void cameraWithParentOrbitsInAbsoluteSpace()
    {
        TGLScene scene;
        auto *rig = scene.addObject<TGLDummyCube>(QStringLiteral("rig"));
        // The rig's offset of 10 is undone by the camera's local -10 below.
        rig->setPosition({10, 0, 0});
        auto *target = scene.addObject<TGLPlane>(QStringLiteral("target"));
        target->setPosition(FaceCentre);
        auto *camera = scene.addObject<TGLCamera>(QStringLiteral("camera"), rig);
        camera->setPosition({-10, 0, 0}); // the scene's origin
        camera->setTargetObject(target);
        // The same orbit as startOrbit, from the same absolute point.
        camera->MoveAroundTarget(-30, 145);
        // The result matches startOrbit's, so the orbit works on absolute positions despite the
        // parent.
        QVERIFY2(near(camera->absolutePosition(), {2.104, 1.948, 6.609}, 0.0015),
                 qPrintable(text(camera->absolutePosition())));
    }

    void everyChangeAsksForADrawing()
    {
        TGLScene scene;
        TGLMaterialLibrary library;
        auto *ball = scene.addObject<TGLSphere>(QStringLiteral("ball"));
        auto *camera = scene.addObject<TGLCamera>(QStringLiteral("camera"));
        camera->setTargetObject(ball);
        camera->setPosition({0, 0, 5});
        ball->setMaterialLibrary(&library);
        QTemporaryDir dir;
        TGLLibMaterial *material = library.AddTextureMaterial(QStringLiteral("m"), writeQuarters(dir.filePath(QStringLiteral("q.jpg"))));
        // Each entry is applied in turn. The texture changes come after the ball names material
        // "m", which is the only link between the library and the scene here.
        const std::pair<const char *, std::function<void()>> changes[] = {
            {"position", [&] { ball->setPosition({0, 1, 0}); }},
            {"turn", [&] { ball->Turn(1); }},
            {"roll", [&] { ball->Roll(1); }},
            {"pitch", [&] { ball->Pitch(1); }},
            {"orbit", [&] { camera->MoveAroundTarget(3, 4); }},
            {"material name", [&] { ball->setLibMaterialName(QStringLiteral("m")); }},
            {"texture mode", [&] { material->Texture().setTextureMode(tmDecal); }},
            {"texture enabled", [&] { material->Texture().setDisabled(true); }},
            {"geometry", [&] { ball->setSlices(24); }},
        };
        for (const auto &[name, change] : changes) {
            // A fresh spy for each change, so one change's signal cannot count for the next.
            QSignalSpy spy(&scene, &TGLScene::changed);
            change();
            QVERIFY2(!spy.isEmpty(), name);
        }
    }

    void viewerRedrawsAfterAChange()
    {
        TGLScene scene;
        auto *ball = scene.addObject<TGLSphere>(QStringLiteral("ball"));
        auto *camera = scene.addObject<TGLCamera>(QStringLiteral("camera"));
        camera->setPosition({0, 0, 5});
        camera->setTargetObject(ball);
        TGLSceneViewer viewer;
        viewer.resize(120, 120);
        viewer.setCamera(camera);
        QSignalSpy frames(&viewer, &QOpenGLWidget::frameSwapped);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        // Waits for the first real frame before taking a reference picture.
        QTRY_VERIFY(!frames.isEmpty());
        frames.clear();
        const QImage before = viewer.grabFramebuffer();
        // Cleared again after the grab, so that only a frame after the change can satisfy the
        // wait.
        frames.clear();
        ball->setPosition({0.5, 0, 0});
        // The position change alone must bring a new frame within 5 seconds.
        QVERIFY(frames.wait(5000));
        // The new frame must differ from the picture taken before the change.
        QVERIFY(viewer.grabFramebuffer() != before);
    }

    void drawing()
    {
        // Decal quarters on a ball and a face, seen from +z with the scene's up: the picture's
        // top left is up and to the left on both, the axes are unlit and dashed, and the
        // background is the viewer's colour.
        QTemporaryDir dir;
        const QString quarters = writeQuarters(dir.filePath(QStringLiteral("q.jpg")));
        TGLScene scene;
        TGLMaterialLibrary library;
        // Decal mode, so the texture's colours reach the screen without the light tinting them,
        // which lets classify work.
        library.AddTextureMaterial(QStringLiteral("q"), quarters)->Texture().setTextureMode(tmDecal);
        auto *ball = scene.addObject<CountingSphere>(QStringLiteral("ball"));
        // 72 slices keep the drawn ball close to a true sphere, so the probe points land on its
        // surface.
        ball->setSlices(72);
        ball->setPosition({-1.5, 0, 0});
        ball->setMaterialLibrary(&library);
        ball->setLibMaterialName(QStringLiteral("q"));
        auto *face = scene.addObject<TGLPlane>(QStringLiteral("face"));
        face->setPosition({1.5, 0, 0});
        face->setShowAxes(true);
        face->setMaterialLibrary(&library);
        face->setLibMaterialName(QStringLiteral("q"));
        auto *light = scene.addObject<TGLLightSource>(QStringLiteral("light"));
        light->setPosition({0, 0, 10});
        auto *camera = scene.addObject<TGLCamera>(QStringLiteral("camera"));
        camera->setPosition({0, 0, 10});
        // The camera looks down -z with +y up, so the quarters should appear as in the picture.
        camera->setOrientation({0, 0, -1}, {0, 1, 0});
        TGLSceneViewer viewer;
        viewer.resize(300, 200);
        viewer.setCamera(camera);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        const QImage image = viewer.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        // The projection is rebuilt from the viewer's 300 × 200 size and the same 50 and 100, to
        // map scene points to pixels.
        const Matrix4 projection = frustumMatrix(perspectiveFrustum(300, 200, 50, 100));
        auto pixelAt = [&](const Vec3 &p) {
            const Vec3 v = projectToView(projection, camera->viewMatrix(), p, 300, 200);
            return image.pixel(int(v.x), int(v.y));
        };
        struct Probe {
            Vec3 point;
            Quarter expected;
        };
        // s ≈ 0.3536. The ball probes lie 0.5 from its centre: 0.3² + 0.2² + 0.12 = 0.25, and
        // 0.2475² + 0.3536² + 0.25² ≈ 0.25.
        const double s = 0.5 * std::sqrt(0.5); // on the ball's front, 45 degrees off centre
        // The face's probes lie in its plane, 0.3 from its centre. The two background probes fall
        // between the objects, above and below.
        const Probe probes[] = {
            {{-1.5 - 0.3, 0.2, std::sqrt(0.25 - 0.13)}, Quarter::TopLeft},
            {{-1.5 + 0.3, 0.2, std::sqrt(0.25 - 0.13)}, Quarter::TopRight},
            {{-1.5 - s * 0.7, -s, 0.25}, Quarter::BottomLeft},
            {{-1.5 + s * 0.7, -s, 0.25}, Quarter::BottomRight},
            {{1.5 - 0.3, 0.3, 0}, Quarter::TopLeft},
            {{1.5 + 0.3, 0.3, 0}, Quarter::TopRight},
            {{1.5 - 0.3, -0.3, 0}, Quarter::BottomLeft},
            {{1.5 + 0.3, -0.3, 0}, Quarter::BottomRight},
            {{0, 0.9, 0}, Quarter::Background},
            {{0, -0.9, 0}, Quarter::Background},
        };
        // On failure, the message gives the point and its pixel in hex.
        for (const Probe &probe : probes)
            QVERIFY2(classify(pixelAt(probe.point)) == probe.expected,
                     qPrintable(text(probe.point) + QStringLiteral(" %1").arg(pixelAt(probe.point), 0, 16)));

        // The face's axes: bright on their positive halves, dark on the negative ones, dashed
        // (the background shows between the dashes), unlit whatever the light.
        auto coloursAlong = [&](const Vec3 &from, const Vec3 &to) {
            // 101 samples along the segment; each colour seen is kept once.
            QSet<QRgb> seen;
            for (int i = 0; i <= 100; ++i) {
                const Vec3 p = projectToView(projection, camera->viewMatrix(), from + (to - from) * (i / 100.0), 300, 200);
                // The mask drops alpha, so colours compare as plain RGB.
                seen.insert(image.pixel(int(p.x), int(p.y)) & 0xffffff);
            }
            return seen;
        };
        // Above the face's centre: bright green, with white between the dashes.
        const QSet<QRgb> up = coloursAlong({1.5, 0.6, 0}, {1.5, 1.2, 0});
        QVERIFY(up.contains(0x00ff00));
        QVERIFY(up.contains(0xffffff));
        const QSet<QRgb> down = coloursAlong({1.5, -0.6, 0}, {1.5, -1.2, 0});
        // The dark half may round to 0x80 or 0x7f.
        QVERIFY(down.contains(0x008000) || down.contains(0x007f00));
        QVERIFY(!down.contains(0x00ff00));
        const QSet<QRgb> left = coloursAlong({-0.8, 0, 0}, {0.8, 0, 0});
        // This segment lies left of the face's centre, on its negative x half, which is dark red.
        QVERIFY(left.contains(0x800000) || left.contains(0x7f0000));

        // Seen from behind, the face is not drawn; the ball is, from its back.
        camera->setPosition({1.5, 0, -10});
        camera->setTargetObject(face);
        const QImage back = viewer.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        const Vec3 c = projectToView(projection, camera->viewMatrix(), {1.3, 0.3, 0}, 300, 200);
        // A point on the face's top-left quarter shows background, so the face's back is not
        // drawn.
        QCOMPARE(classify(back.pixel(int(c.x), int(c.y))), Quarter::Background);

        // The geometry was recorded once for all these frames.
        QCOMPARE(ball->builds, 1);
    }
};

// QTEST_MAIN creates the application object the viewer tests need.
QTEST_MAIN(TestBrumelloScene)
#include "TestBrumelloScene.moc"
