#pragma once
#include "platform/scene/SceneMath.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace platform::scene {

class TGLScene;
class TGLMaterialLibrary;

struct Color4 {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color4 &) const = default;
};

// A node of the scene graph: a frame (position, direction, up, scale) relative to its parent,
// optional geometry in that frame, its material by name, and its children. Every change tells
// the scene, which tells the views to draw again.
class TGLBaseSceneObject : public QObject {
    Q_OBJECT
public:
    TGLBaseSceneObject(TGLScene *scene, TGLBaseSceneObject *parentObject);

    TGLScene *scene() const { return scene_; }
    TGLBaseSceneObject *parentObject() const { return parent_; }
    const QList<TGLBaseSceneObject *> &childObjects() const { return children_; }

    Vec3 Position() const { return position_; }
    void setPosition(const Vec3 &position);
    Vec3 Direction() const { return orientation_.direction; }
    Vec3 Up() const { return orientation_.up; }
    // Both vectors at once, made unit length and perpendicular (the up vector gives way).
    void setOrientation(const Vec3 &direction, const Vec3 &up);
    Vec3 Scale() const { return scale_; }
    void setScale(const Vec3 &scale);
    bool ShowAxes() const { return showAxes_; }
    void setShowAxes(bool show);

    TGLMaterialLibrary *MaterialLibrary() const { return library_; }
    void setMaterialLibrary(TGLMaterialLibrary *library);
    QString LibMaterialName() const { return libMaterialName_; }
    void setLibMaterialName(const QString &name);

    // Rotations about the object's own current axes, in degrees (see SceneMath.h for the senses).
    void Turn(float degrees);
    void Roll(float degrees);
    void Pitch(float degrees);
    // The sums of the steps, kept within [-180, 180).
    double TurnAngle() const { return turnAngle_; }
    double RollAngle() const { return rollAngle_; }
    double PitchAngle() const { return pitchAngle_; }

    Matrix4 localMatrix() const;
    Matrix4 absoluteMatrix() const;
    Vec3 absolutePosition() const;
    // Absolute direction of a vector given in the parent's frame.
    Vec3 absoluteVector(const Vec3 &v) const;

    // Drawing: a shape records its OpenGL calls once (the views keep them in a display list)
    // and records them again only when geometryRevision() changes.
    virtual bool hasGeometry() const { return false; }
    virtual void buildGeometry() const {}
    virtual bool writesDepth() const { return true; }
    int geometryRevision() const { return geometryRevision_; }

protected:
    void changed();
    void geometryChanged();

private:
    TGLScene *scene_;
    TGLBaseSceneObject *parent_;
    QList<TGLBaseSceneObject *> children_;
    Vec3 position_;
    Orientation orientation_;
    Vec3 scale_{1, 1, 1};
    bool showAxes_ = false;
    QPointer<TGLMaterialLibrary> library_;
    QString libMaterialName_;
    double turnAngle_ = 0, rollAngle_ = 0, pitchAngle_ = 0;
    int geometryRevision_ = 0;
};

// An invisible frame that only groups and places its children.
class TGLDummyCube : public TGLBaseSceneObject {
    Q_OBJECT
public:
    using TGLBaseSceneObject::TGLBaseSceneObject;
    double CubeSize() const { return cubeSize_; }
    void setCubeSize(double size);
    // The cube is an editing aid; at run time it is never drawn, whatever this says.
    bool VisibleAtRunTime() const { return visibleAtRunTime_; }
    void setVisibleAtRunTime(bool visible);

private:
    double cubeSize_ = 1;
    bool visibleAtRunTime_ = false;
};

// A whole sphere around the object's origin, poles on its up axis, with texture coordinates
// wrapped once around it (the picture's middle column faces the object's direction).
class TGLSphere : public TGLBaseSceneObject {
    Q_OBJECT
public:
    using TGLBaseSceneObject::TGLBaseSceneObject;
    double Radius() const { return radius_; }
    void setRadius(double radius);
    int Slices() const { return slices_; }
    void setSlices(int slices);
    int Stacks() const { return stacks_; }
    void setStacks(int stacks);

    bool hasGeometry() const override { return true; }
    void buildGeometry() const override;

private:
    double radius_ = 0.5;
    int slices_ = 16, stacks_ = 16;
};

// A rectangle centred on the origin in the object's x-y plane, facing its direction (+z).
class TGLPlane : public TGLBaseSceneObject {
    Q_OBJECT
public:
    using TGLBaseSceneObject::TGLBaseSceneObject;
    double Width() const { return width_; }
    void setWidth(double width);
    double Height() const { return height_; }
    void setHeight(double height);
    bool NoZWrite() const { return noZWrite_; }
    void setNoZWrite(bool noZWrite);

    bool hasGeometry() const override { return true; }
    void buildGeometry() const override;
    bool writesDepth() const override { return !noZWrite_; }

private:
    double width_ = 1, height_ = 1;
    bool noZWrite_ = false;
};

// A positional light shining in all directions unless its cut-off is below 180 degrees.
class TGLLightSource : public TGLBaseSceneObject {
    Q_OBJECT
public:
    using TGLBaseSceneObject::TGLBaseSceneObject;
    Color4 Ambient() const { return ambient_; }
    void setAmbient(const Color4 &c);
    Color4 Diffuse() const { return diffuse_; }
    void setDiffuse(const Color4 &c);
    Color4 Specular() const { return specular_; }
    void setSpecular(const Color4 &c);
    double ConstAttenuation() const { return constAttenuation_; }
    void setConstAttenuation(double a);
    double SpotCutOff() const { return spotCutOff_; }
    void setSpotCutOff(double degrees);
    Vec3 SpotDirection() const { return spotDirection_; }
    void setSpotDirection(const Vec3 &d);

private:
    Color4 ambient_{0, 0, 0, 1}, diffuse_{1, 1, 1, 1}, specular_{0, 0, 0, 1};
    double constAttenuation_ = 1;
    double spotCutOff_ = 180;
    Vec3 spotDirection_{0, 0, -1};
};

// A perspective camera: focal length in millimetres at 96 dots per inch, the depth it sees
// beyond its near plane, and the object it aims at (or its own direction without one).
class TGLCamera : public TGLBaseSceneObject {
    Q_OBJECT
public:
    using TGLBaseSceneObject::TGLBaseSceneObject;
    double FocalLength() const { return focalLength_; }
    void setFocalLength(double f);
    double DepthOfView() const { return depthOfView_; }
    void setDepthOfView(double d);
    TGLBaseSceneObject *TargetObject() const { return target_; }
    void setTargetObject(TGLBaseSceneObject *target);

    // Orbits around the target: pitch first (away from the camera's up direction, held short
    // of the poles), then turn about the up direction; the distance stays.
    void MoveAroundTarget(float pitchDegrees, float turnDegrees);

    Vec3 absoluteTarget() const;
    Matrix4 viewMatrix() const;

private:
    double focalLength_ = 50;
    double depthOfView_ = 100;
    QPointer<TGLBaseSceneObject> target_;
};

// The scene graph: owns its objects and signals every change.
class TGLScene : public QObject {
    Q_OBJECT
public:
    explicit TGLScene(QObject *parent = nullptr);

    template <class T> T *addObject(const QString &name, TGLBaseSceneObject *parentObject = nullptr)
    {
        auto *object = new T(this, parentObject);
        object->setObjectName(name);
        return object;
    }

    const QList<TGLBaseSceneObject *> &rootObjects() const { return roots_; }
    TGLBaseSceneObject *findObject(const QString &name) const;
    // Light sources in the order of the graph (depth first).
    QList<TGLLightSource *> lights() const;

    void notifyChange() { emit changed(); }

signals:
    void changed();

private:
    friend class TGLBaseSceneObject;
    QList<TGLBaseSceneObject *> roots_;
};

} // namespace platform::scene
