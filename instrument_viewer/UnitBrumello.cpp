/*
 * Builds the attitude-instrument window and drives its 3D view. The constructor builds the scene
 * graph from sceneOfGLScene1, fetches each named object into the matching member, and then has the
 * form create its widgets and give the viewer its camera. FormCreate textures the ball and the
 * face with pictures from the program's folder and swings the camera in front of the face. A mouse
 * press stores a position in mx/my, and each later move with a key or button held orbits the
 * camera by the pixel difference from it. The six buttons turn, roll or pitch the ball.
 */
#include "instrument_viewer/UnitBrumello.h"
#include "platform/scene/SceneDefinition.h"

#include <QCoreApplication>
#include <QDir>

using namespace platform::scene;

// Set by the constructor and cleared by the destructor only while it still points at that window.
TForm1 *Form1 = nullptr;

namespace {

// The scene of GLScene1: the horizon ball (radius 0.5 scaled by 2) centred on (2, 2, 2), the
// instrument face 0.7 in front of the ball's centre so that the ball's cap stands in front of
// it, four lights and the camera aiming at the face.
const ObjectDefinition sceneOfGLScene1[] = {
    {.name = "GLDummyCube1",
     .kind = DummyCubeSettings{.cubeSize = 1, .visibleAtRunTime = false},
     .position = {2, 2, 2}},
    {.name = "GLSphere1",
     .parent = "GLDummyCube1",
     .kind = SphereSettings{.radius = 0.5, .slices = 360, .stacks = 16},
     .position = {0, 0, 0},
     .scale = {2, 2, 2},
     .showAxes = true,
     .materialLibrary = "GLMaterialLibrary1"},
    {.name = "GLLightSource1",
     .kind = LightSettings{.ambient = {1, 1, 1, 1},
                           .diffuse = {1, 1, 1, 1},
                           .specular = {0.95f, 0.95f, 0.95f, 1},
                           .constAttenuation = 1,
                           .spotCutOff = 180,
                           .spotDirection = {1, 1, 1}},
     .position = {0, 0, 0}},
    {.name = "GLPlane1",
     .kind = PlaneSettings{.width = 2.5, .height = 2.5, .noZWrite = false},
     .position = {2, 2, 2.7},
     .direction = {0, 0, 1},
     .up = {0, 1, 0},
     .showAxes = true,
     .materialLibrary = "GLMaterialLibrary1"},
    {.name = "GLLightSource2",
     .kind = LightSettings{.constAttenuation = 1, .spotCutOff = 180},
     .position = {0, 5, 0}},
    {.name = "GLLightSource3",
     .kind = LightSettings{.constAttenuation = 1, .spotCutOff = 180},
     .position = {0, 0, 5}},
    {.name = "GLLightSource4",
     .kind = LightSettings{.constAttenuation = 1, .spotCutOff = 180},
     .position = {5, 0, 0}},
    {.name = "GLCamera1",
     .kind = CameraSettings{.focalLength = 50, .depthOfView = 100, .targetObject = "GLPlane1"},
     .position = {0, 0, 0}},
};

// Looks the object up by name and casts it. A missing name, or an object of another kind, stops
// the program with qFatal, so a table that disagrees with the members shows at start-up instead of
// leaving a null member.
template <class T> T *sceneObject(TGLScene *scene, const char *name)
{
    auto *object = qobject_cast<T *>(scene->findObject(QString::fromLatin1(name)));
    if (!object)
        qFatal("scene table: %s is missing or of another kind", name);
    return object;
}

} // namespace

QString DossierApplication()
{
    // The slash is appended before the conversion, so it comes out native too: "/opt/viewer" gives
    // "/opt/viewer/".
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

TForm1::TForm1(QWidget *parent) : TForm(parent)
{
    Form1 = this;
    // Non-visual components: the scene graph and the material library.
    GLScene1 = new TGLScene(this);
    // Names are set before buildScene, because the table's objects refer to the library by the
    // name "GLMaterialLibrary1".
    GLScene1->setObjectName(QStringLiteral("GLScene1"));
    GLMaterialLibrary1 = new TGLMaterialLibrary(this);
    GLMaterialLibrary1->setObjectName(QStringLiteral("GLMaterialLibrary1"));
    buildScene(*GLScene1, sceneOfGLScene1, {GLMaterialLibrary1});
    // The lookups must follow buildScene, which is what creates the objects they find.
    GLDummyCube1 = sceneObject<TGLDummyCube>(GLScene1, "GLDummyCube1");
    GLSphere1 = sceneObject<TGLSphere>(GLScene1, "GLSphere1");
    GLCamera1 = sceneObject<TGLCamera>(GLScene1, "GLCamera1");
    GLLightSource1 = sceneObject<TGLLightSource>(GLScene1, "GLLightSource1");
    GLPlane1 = sceneObject<TGLPlane>(GLScene1, "GLPlane1");
    GLLightSource2 = sceneObject<TGLLightSource>(GLScene1, "GLLightSource2");
    GLLightSource3 = sceneObject<TGLLightSource>(GLScene1, "GLLightSource3");
    GLLightSource4 = sceneObject<TGLLightSource>(GLScene1, "GLLightSource4");

    // The camera is handed to the viewer inside the creation callback, since GLSceneViewer1 exists
    // only once setupUi has run.
    create([this] {
        setupUi(this);
        GLSceneViewer1->setCamera(GLCamera1); // the view's camera, a design setting
    });
}

TForm1::~TForm1()
{
    // The guard leaves Form1 alone when it already points at another window.
    if (Form1 == this)
        Form1 = nullptr;
}

TGLLibMaterial *TForm1::LoadTexture(const QString &MaterialName, const QString &FileName)
{
    // The file name is taken relative to the program's folder, not the current one: "Image1.JPG"
    // becomes "<program folder>/Image1.JPG".
    TGLLibMaterial *material = GLMaterialLibrary1->AddTextureMaterial(MaterialName, DossierApplication() + FileName);
    material->Texture().setDisabled(false);
    material->Texture().setTextureMode(tmDecal);
    return material;
}

void TForm1::FormCreate()
{
    // Switches the material from the decal mode that LoadTexture sets to modulate. The material
    // must be in the library before the sphere is given its name.
    LoadTexture(QStringLiteral("Horizon"), QStringLiteral("FondHorizon1.jpg"))->Texture().setTextureMode(tmModulate);
    GLSphere1->setLibMaterialName(QStringLiteral("Horizon"));
    LoadTexture(QStringLiteral("Instrument"), QStringLiteral("Image1.JPG"))->Texture().setTextureMode(tmModulate);
    GLPlane1->setLibMaterialName(QStringLiteral("Instrument"));
    // From the scene's origin to almost straight in front of the face.
    GLCamera1->MoveAroundTarget(-30, 145);
}

void TForm1::GLSceneViewer1MouseDown(const platform::forms::MouseData &mouse)
{
    mx = mouse.x;
    my = mouse.y;
}

void TForm1::GLSceneViewer1MouseMove(const platform::forms::MouseData &mouse)
{
    // Moves arrive even with no button held, because an OnMouseMove binding turns on mouse
    // tracking. The orbit therefore needs Shift, Ctrl or Alt, or any of the three buttons.
    const bool keyHeld = mouse.modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool buttonHeld = mouse.buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    if (!keyHeld && !buttonHeld)
        return;
    // One degree per pixel: up pitches the camera down under the face, right turns it clockwise.
    GLCamera1->MoveAroundTarget(float(my - mouse.y), float(mx - mouse.x));
    // The new position becomes the origin of the next step. For example, a press at (100, 50)
    // followed by a move to (110, 40) calls MoveAroundTarget(10, -10) and stores (110, 40). Before
    // any press the origin is (0, 0).
    mx = mouse.x;
    my = mouse.y;
}

// The buttons come in pairs of opposite steps: 1 and 2 turn, 3 and 4 roll, 5 and 6 pitch.
void TForm1::BitBtn1Click() { GLSphere1->Turn(-1); }
void TForm1::BitBtn2Click() { GLSphere1->Turn(1); }
void TForm1::BitBtn3Click() { GLSphere1->Roll(1); }
void TForm1::BitBtn4Click() { GLSphere1->Roll(-1); }
void TForm1::BitBtn5Click() { GLSphere1->Pitch(1); }
void TForm1::BitBtn6Click() { GLSphere1->Pitch(-1); }
