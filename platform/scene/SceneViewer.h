#pragma once
#include <QColor>
#include <QHash>
#include <QOpenGLWidget>
#include <QPointer>

namespace platform::scene {

class TGLBaseSceneObject;
class TGLCamera;
class TGLLibMaterial;

// Shows the scene of its camera through OpenGL's fixed pipeline (compatibility context):
// depth test, back faces culled, lighting with a scene ambient of 0.2, double buffered, cleared
// to the background colour. Draws again after every change of the scene or its materials.
// Its mouse events are the window's to bind; only a drag with the left button goes on reaching
// it outside its rectangle.
class TGLSceneViewer : public QOpenGLWidget {
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
public:
    explicit TGLSceneViewer(QWidget *parent = nullptr);
    ~TGLSceneViewer() override;

    TGLCamera *Camera() const { return camera_; }
    void setCamera(TGLCamera *camera);
    QColor backgroundColor() const { return background_; }
    void setBackgroundColor(const QColor &colour);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void showEvent(QShowEvent *event) override;

private:
    struct GlList {
        unsigned list = 0;
        int revision = -1;
    };
    struct GlTexture {
        unsigned name = 0;
        int revision = -1;
    };
    void releaseGl();
    void drawObject(const TGLBaseSceneObject *object);
    void drawAxes(double length);
    void setUpLights();
    bool applyMaterial(const TGLBaseSceneObject *object);
    unsigned textureFor(const TGLLibMaterial *material);

    QObject *captureRule_;
    QPointer<TGLCamera> camera_;
    QMetaObject::Connection sceneConnection_;
    QColor background_ = Qt::white;
    QHash<const TGLBaseSceneObject *, GlList> lists_;
    QHash<const TGLLibMaterial *, GlTexture> textures_;
    unsigned axesList_ = 0;
    int lightsInUse_ = 0;
};

} // namespace platform::scene
