/*
 * Draws a scene through a QOpenGLWidget with the fixed-function pipeline. setCamera subscribes to
 * the camera's scene so any change schedules a repaint; paintGL loads the projection and view,
 * places up to eight lights, then walks the graph from its roots, pushing each local frame onto
 * the modelview stack. Display lists per object and textures per material are cached by pointer
 * and rebuilt only when a revision moves; releaseGl frees them with the context current.
 */
#include "platform/scene/SceneViewer.h"
#include "platform/scene/MaterialLibrary.h"
#include "platform/scene/SceneObjects.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <GL/gl.h>
#include <GL/glu.h>

namespace platform::scene {

namespace {
void setColour(GLenum face, GLenum which, const Color4 &c)
{
    const GLfloat v[4] = {c.r, c.g, c.b, c.a};
    glMaterialfv(face, which, v);
}

void setLightColour(GLenum light, GLenum which, const Color4 &c)
{
    const GLfloat v[4] = {c.r, c.g, c.b, c.a};
    glLightfv(light, which, v);
}

// The toolkit sends a control every move while any button pressed on it is held; here only
// the left button keeps the mouse: with another button, moves outside the view are not its own.
class LeftButtonCapture : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseMove)
            return false;
        const auto *move = static_cast<QMouseEvent *>(event);
        const Qt::MouseButtons buttons = move->buttons();
        // Swallows a move only when buttons are held, none of them the left, and the pointer is
        // outside the widget; left drags and moves inside pass on.
        return buttons != Qt::NoButton && !(buttons & Qt::LeftButton)
               && !static_cast<QWidget *>(watched)->rect().contains(move->position().toPoint());
    }
};
} // namespace

TGLSceneViewer::TGLSceneViewer(QWidget *parent) : QOpenGLWidget(parent), captureRule_(new LeftButtonCapture(this))
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    // The compatibility profile is needed for glBegin, display lists, fixed lights and the matrix
    // stack used below.
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    format.setSamples(0);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    setFormat(format);
    installEventFilter(captureRule_);
}

TGLSceneViewer::~TGLSceneViewer()
{
    // GL objects can only be freed while the context still exists, so they go now.
    releaseGl();
    // The base class destroys the context later; this object must not hear of it then.
    if (context())
        disconnect(context(), nullptr, this, nullptr);
}

void TGLSceneViewer::setCamera(TGLCamera *camera)
{
    disconnect(sceneConnection_);
    camera_ = camera;
    if (camera)
        sceneConnection_ = connect(camera->scene(), &TGLScene::changed, this, qOverload<>(&QWidget::update));
    update();
}

void TGLSceneViewer::setBackgroundColor(const QColor &colour)
{
    background_ = colour;
    update();
}

void TGLSceneViewer::initializeGL()
{
    // Frees the cached GL objects if the context is destroyed while this widget lives;
    // UniqueConnection prevents a second connection to the same context.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &TGLSceneViewer::releaseGl,
            Qt::UniqueConnection);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // With back faces culled and anticlockwise fronts, shapes must wind faces anticlockwise as
    // seen from outside.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glEnable(GL_LIGHTING);
    const GLfloat ambient[4] = {0.2f, 0.2f, 0.2f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glEnable(GL_NORMALIZE); // objects may be scaled
    glShadeModel(GL_SMOOTH);
    // Lines drawn in the plane of a surface (its axes) stay in front of it.
    glPolygonOffset(1, 1);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glLineStipple(1, 0xCCCC);
    glLineWidth(1);
}

// Empty: paintGL sets the viewport and projection from the current size on every frame.
void TGLSceneViewer::resizeGL(int, int) {}

void TGLSceneViewer::paintGL()
{
    const qreal ratio = devicePixelRatioF();
    // The viewport is in device pixels, while the frustum below takes logical pixels, so a
    // high-density screen shows the same field of view.
    glViewport(0, 0, GLsizei(width() * ratio), GLsizei(height() * ratio));
    glClearColor(GLfloat(background_.redF()), GLfloat(background_.greenF()),
                 GLfloat(background_.blueF()), 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera_)
        return;

    const Frustum frustum =
        perspectiveFrustum(width(), height(), camera_->FocalLength(), camera_->DepthOfView());
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(frustumMatrix(frustum).m.data());
    glMatrixMode(GL_MODELVIEW);
    // The view must be loaded before setUpLights: OpenGL transforms light positions and spot
    // directions by the modelview current at the call, turning the absolute coordinates given into
    // eye coordinates.
    glLoadMatrixd(camera_->viewMatrix().m.data());
    setUpLights();
    for (const TGLBaseSceneObject *object : camera_->scene()->rootObjects())
        drawObject(object);
}

void TGLSceneViewer::setUpLights()
{
    const QList<TGLLightSource *> lights = camera_->scene()->lights();
    const int count = int(qMin(lights.size(), qsizetype(8))); // every OpenGL has 8 at least
    for (int i = 0; i < count; ++i) {
        const TGLLightSource *light = lights[i];
        const GLenum id = GL_LIGHT0 + GLenum(i);
        glEnable(id);
        const Vec3 p = light->absolutePosition();
        // w = 1 makes the light positional rather than directional.
        const GLfloat position[4] = {GLfloat(p.x), GLfloat(p.y), GLfloat(p.z), 1};
        glLightfv(id, GL_POSITION, position);
        setLightColour(id, GL_AMBIENT, light->Ambient());
        setLightColour(id, GL_DIFFUSE, light->Diffuse());
        setLightColour(id, GL_SPECULAR, light->Specular());
        glLightf(id, GL_CONSTANT_ATTENUATION, GLfloat(light->ConstAttenuation()));
        glLightf(id, GL_LINEAR_ATTENUATION, 0);
        glLightf(id, GL_QUADRATIC_ATTENUATION, 0);
        const double cutOff = light->SpotCutOff();
        // OpenGL accepts a cut-off in [0, 90] or exactly 180; anything else is sent as 180, a
        // light in all directions.
        glLightf(id, GL_SPOT_CUTOFF, cutOff >= 0 && cutOff <= 90 ? GLfloat(cutOff) : 180.0f);
        const Vec3 d = light->absoluteVector(light->SpotDirection());
        const GLfloat direction[3] = {GLfloat(d.x), GLfloat(d.y), GLfloat(d.z)};
        glLightfv(id, GL_SPOT_DIRECTION, direction);
    }
    // Lights enabled last frame beyond this frame's count are switched off; e.g. three before and
    // one now disables lights 1 and 2.
    for (int i = count; i < lightsInUse_; ++i)
        glDisable(GL_LIGHT0 + GLenum(i));
    lightsInUse_ = count;
}

void TGLSceneViewer::drawObject(const TGLBaseSceneObject *object)
{
    glPushMatrix();
    glMultMatrixd(object->localMatrix().m.data());
    if (object->hasGeometry()) {
        GlList &entry = lists_[object];
        // The list name is generated once and reused; it is recompiled only when the stored
        // revision differs from the object's.
        if (entry.revision != object->geometryRevision()) {
            if (!entry.list)
                entry.list = glGenLists(1);
            glNewList(entry.list, GL_COMPILE);
            object->buildGeometry();
            glEndList();
            entry.revision = object->geometryRevision();
        }
        const bool textured = applyMaterial(object);
        glDepthMask(object->writesDepth() ? GL_TRUE : GL_FALSE);
        glCallList(entry.list);
        // Restored because glClear leaves depth alone where writing is masked, and later objects
        // expect depth writes.
        glDepthMask(GL_TRUE);
        if (textured)
            glDisable(GL_TEXTURE_2D);
    }
    if (object->ShowAxes())
        drawAxes(camera_->DepthOfView());
    for (const TGLBaseSceneObject *child : object->childObjects())
        drawObject(child);
    glPopMatrix();
}

bool TGLSceneViewer::applyMaterial(const TGLBaseSceneObject *object)
{
    const TGLMaterialLibrary *library = object->MaterialLibrary();
    const TGLLibMaterial *material =
        library && !object->LibMaterialName().isEmpty() ? library->LibMaterialByName(object->LibMaterialName())
                                                        : nullptr;
    // With no library, no name or no such material, default face properties are used; all five
    // values are set each time so no material carries over to the next object.
    const TGLFaceProperties face = material ? material->FrontProperties() : TGLFaceProperties{};
    setColour(GL_FRONT_AND_BACK, GL_AMBIENT, face.Ambient);
    setColour(GL_FRONT_AND_BACK, GL_DIFFUSE, face.Diffuse);
    setColour(GL_FRONT_AND_BACK, GL_SPECULAR, face.Specular);
    setColour(GL_FRONT_AND_BACK, GL_EMISSION, face.Emission);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, face.Shininess);
    if (!material || !material->hasTexture())
        return false;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, textureFor(material));
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE,
              material->Texture().TextureMode() == tmModulate ? GL_MODULATE : GL_DECAL);
    return true;
}

unsigned TGLSceneViewer::textureFor(const TGLLibMaterial *material)
{
    // Uploaded again only when the stored revision differs from the image revision; the texture
    // name is generated once.
    GlTexture &entry = textures_[material];
    if (entry.revision != material->Texture().imageRevision()) {
        if (!entry.name)
            glGenTextures(1, &entry.name);
        glBindTexture(GL_TEXTURE_2D, entry.name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        // OpenGL's rows run bottom-up: the picture's top is t = 1.
        const QImage rgba = material->Texture().Image().convertToFormat(QImage::Format_RGBA8888).mirrored();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // gluBuild2DMipmaps rescales the image and builds the mipmaps the minifying filter needs;
        // GL_RGB as internal format drops the alpha channel.
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGB, rgba.width(), rgba.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                          rgba.constBits());
        entry.revision = material->Texture().imageRevision();
    }
    return entry.name;
}

void TGLSceneViewer::drawAxes(double length)
{
    if (!axesList_) {
        // Unit axes, dark on the negative half and bright on the positive one; the stipple
        // pattern is counted in pixels, so scaling them keeps the dashes.
        static const struct {
            GLfloat dark[3], bright[3], axis[3];
        } axes[3] = {{{0.5f, 0, 0}, {1, 0, 0}, {1, 0, 0}},
                     {{0, 0.5f, 0}, {0, 1, 0}, {0, 1, 0}},
                     {{0, 0, 0.5f}, {0, 0, 1}, {0, 0, 1}}};
        axesList_ = glGenLists(1);
        glNewList(axesList_, GL_COMPILE);
        glBegin(GL_LINES);
        for (const auto &a : axes) {
            glColor3fv(a.dark);
            glVertex3f(0, 0, 0);
            glVertex3f(-a.axis[0], -a.axis[1], -a.axis[2]);
            glColor3fv(a.bright);
            glVertex3f(0, 0, 0);
            glVertex3fv(a.axis);
        }
        glEnd();
        glEndList();
    }
    // Saves the enables and the current colour that glColor changes, so lighting and texturing
    // come back for later objects.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_LINE_STIPPLE);
    glPushMatrix();
    glScaled(length, length, length);
    glCallList(axesList_);
    glPopMatrix();
    glPopAttrib();
}

void TGLSceneViewer::releaseGl()
{
    if ((lists_.isEmpty() && textures_.isEmpty() && !axesList_) || !context())
        return;
    // Deletion acts on the current context, so this widget's context is made current first.
    makeCurrent();
    if (axesList_)
        glDeleteLists(axesList_, 1);
    axesList_ = 0;
    for (const GlList &entry : std::as_const(lists_))
        glDeleteLists(entry.list, 1);
    for (const GlTexture &entry : std::as_const(textures_))
        glDeleteTextures(1, &entry.name);
    // With the caches empty, the next paint compiles and uploads everything again.
    lists_.clear();
    textures_.clear();
    doneCurrent();
}

void TGLSceneViewer::showEvent(QShowEvent *event)
{
    // The filter that was installed last sees the events first: installed again here, after
    // the window has bound its handlers, the capture rule comes before them.
    installEventFilter(captureRule_);
    QOpenGLWidget::showEvent(event);
}

} // namespace platform::scene
