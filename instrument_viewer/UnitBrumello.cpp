#include "instrument_viewer/UnitBrumello.h"
#include "platform/forms/Dialogs.h"
#include "platform/scene/SceneDefinition.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QMetaMethod>

using namespace platform::scene;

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

// An exception escaping a handler ends the handler and shows the error box; the program goes on.
template <class F> void guarded(F &&f)
{
    try {
        f();
    } catch (const std::exception &e) {
        platform::forms::ShowErrorBox(QString::fromUtf8(e.what()));
    }
}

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
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    // The definition's font is 11 pixels high, which the definition file cannot say.
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    // uic applies only the size of a window; its place is the definition's too.
    move(198, 114);

    GLScene1 = new TGLScene(this);
    GLScene1->setObjectName(QStringLiteral("GLScene1"));
    GLMaterialLibrary1 = new TGLMaterialLibrary(this);
    GLMaterialLibrary1->setObjectName(QStringLiteral("GLMaterialLibrary1"));
    buildScene(*GLScene1, sceneOfGLScene1, {GLMaterialLibrary1});
    GLDummyCube1 = sceneObject<TGLDummyCube>(GLScene1, "GLDummyCube1");
    GLSphere1 = sceneObject<TGLSphere>(GLScene1, "GLSphere1");
    GLCamera1 = sceneObject<TGLCamera>(GLScene1, "GLCamera1");
    GLLightSource1 = sceneObject<TGLLightSource>(GLScene1, "GLLightSource1");
    GLPlane1 = sceneObject<TGLPlane>(GLScene1, "GLPlane1");
    GLLightSource2 = sceneObject<TGLLightSource>(GLScene1, "GLLightSource2");
    GLLightSource3 = sceneObject<TGLLightSource>(GLScene1, "GLLightSource3");
    GLLightSource4 = sceneObject<TGLLightSource>(GLScene1, "GLLightSource4");
    GLSceneViewer1->setCamera(GLCamera1);

    bindEvents();
}

// Connects the events that the window definition names (dynamic properties OnClick,
// OnMouseDown, OnMouseMove, OnCreate) to the handlers of those names, each run in the guard; a
// name without a handler stops the program at once.
void TForm1::bindEvents()
{
    auto handler = [this](QObject *component, const QByteArray &event) {
        const QByteArray name = component->property(event.constData()).toByteArray();
        const QMetaObject *meta = metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            if (meta->method(i).name() == name)
                return meta->method(i);
        qFatal("%s.%s names %s, which TForm1 does not have", qPrintable(component->objectName()),
               event.constData(), name.constData());
    };
    QMetaMethod onCreate;
    QList<QObject *> components = findChildren<QObject *>();
    components.prepend(this);
    for (QObject *component : components) {
        for (const QByteArray &event : component->dynamicPropertyNames()) {
            if (!event.startsWith("On"))
                continue;
            const QMetaMethod method = handler(component, event);
            auto *button = qobject_cast<QAbstractButton *>(component);
            auto *viewer = qobject_cast<TGLSceneViewer *>(component);
            if (event == "OnCreate" && component == this) {
                onCreate = method;
            } else if (event == "OnClick" && button) {
                connect(button, &QAbstractButton::clicked, this, [this, method, button] {
                    guarded([&] { method.invoke(this, Qt::DirectConnection, Q_ARG(QObject *, button)); });
                });
            } else if (event == "OnMouseDown" && viewer) {
                connect(viewer, &TGLSceneViewer::mouseDown, this,
                        [this, method, viewer](Qt::MouseButton b, TShiftState s, int x, int y) {
                            guarded([&] {
                                method.invoke(this, Qt::DirectConnection, Q_ARG(QObject *, viewer),
                                              Q_ARG(Qt::MouseButton, b),
                                              Q_ARG(platform::scene::TShiftState, s), Q_ARG(int, x),
                                              Q_ARG(int, y));
                            });
                        });
            } else if (event == "OnMouseMove" && viewer) {
                connect(viewer, &TGLSceneViewer::mouseMove, this,
                        [this, method, viewer](TShiftState s, int x, int y) {
                            guarded([&] {
                                method.invoke(this, Qt::DirectConnection, Q_ARG(QObject *, viewer),
                                              Q_ARG(platform::scene::TShiftState, s), Q_ARG(int, x),
                                              Q_ARG(int, y));
                            });
                        });
            } else {
                qFatal("%s has no event %s", qPrintable(component->objectName()), event.constData());
            }
        }
    }
    if (onCreate.isValid())
        guarded([&] { onCreate.invoke(this, Qt::DirectConnection, Q_ARG(QObject *, this)); });
}

TGLLibMaterial *TForm1::LoadTexture(const QString &MaterialName, const QString &FileName)
{
    TGLLibMaterial *material = GLMaterialLibrary1->AddTextureMaterial(MaterialName, DossierApplication() + FileName);
    material->Texture().setDisabled(false);
    material->Texture().setTextureMode(tmDecal);
    return material;
}

void TForm1::FormCreate(QObject *)
{
    LoadTexture(QStringLiteral("Horizon"), QStringLiteral("FondHorizon1.jpg"))->Texture().setTextureMode(tmModulate);
    GLSphere1->setLibMaterialName(QStringLiteral("Horizon"));
    LoadTexture(QStringLiteral("Instrument"), QStringLiteral("Image1.JPG"))->Texture().setTextureMode(tmModulate);
    GLPlane1->setLibMaterialName(QStringLiteral("Instrument"));
    // From the scene's origin to almost straight in front of the face.
    GLCamera1->MoveAroundTarget(-30, 145);
}

void TForm1::GLSceneViewer1MouseDown(QObject *, Qt::MouseButton, TShiftState, int X, int Y)
{
    mx = X;
    my = Y;
}

void TForm1::GLSceneViewer1MouseMove(QObject *, TShiftState Shift, int X, int Y)
{
    if (Shift == TShiftState())
        return;
    // One degree per pixel: up pitches the camera down under the face, right turns it clockwise.
    GLCamera1->MoveAroundTarget(float(my - Y), float(mx - X));
    mx = X;
    my = Y;
}

void TForm1::BitBtn1Click(QObject *) { GLSphere1->Turn(-1); }
void TForm1::BitBtn2Click(QObject *) { GLSphere1->Turn(1); }
void TForm1::BitBtn3Click(QObject *) { GLSphere1->Roll(1); }
void TForm1::BitBtn4Click(QObject *) { GLSphere1->Roll(-1); }
void TForm1::BitBtn5Click(QObject *) { GLSphere1->Pitch(1); }
void TForm1::BitBtn6Click(QObject *) { GLSphere1->Pitch(-1); }
