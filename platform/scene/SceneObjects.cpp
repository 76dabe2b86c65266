/*
 * Implements the scene-graph nodes: each setter stores its value and calls changed(), which makes
 * the owning TGLScene emit changed so views redraw; setters that move a shape's vertices call
 * geometryChanged() instead, which also bumps the revision the views compare before recompiling.
 * Frames compose from the root down through absoluteMatrix. Shapes emit their OpenGL calls in
 * buildGeometry, which a view runs while compiling a display list.
 */
#include "platform/scene/SceneObjects.h"
#include "platform/scene/MaterialLibrary.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace platform::scene {

TGLBaseSceneObject::TGLBaseSceneObject(TGLScene *scene, TGLBaseSceneObject *parentObject)
    : QObject(parentObject ? static_cast<QObject *>(parentObject) : scene), scene_(scene),
      parent_(parentObject)
{
    (parent_ ? parent_->children_ : scene_->roots_).append(this);
}

void TGLBaseSceneObject::changed() { scene_->notifyChange(); }

void TGLBaseSceneObject::geometryChanged()
{
    ++geometryRevision_;
    changed();
}

void TGLBaseSceneObject::setPosition(const Vec3 &position)
{
    position_ = position;
    changed();
}

void TGLBaseSceneObject::setOrientation(const Vec3 &direction, const Vec3 &up)
{
    const Vec3 d = direction.normalized();
    // The same Gram-Schmidt step as the rotations use; an up parallel to direction leaves a zero
    // up.
    orientation_ = {d, (up - d * d.dot(up)).normalized()};
    changed();
}

void TGLBaseSceneObject::setScale(const Vec3 &scale)
{
    scale_ = scale;
    changed();
}

void TGLBaseSceneObject::setShowAxes(bool show)
{
    showAxes_ = show;
    changed();
}

void TGLBaseSceneObject::setMaterialLibrary(TGLMaterialLibrary *library)
{
    // UniqueConnection keeps a repeated assignment of the same library from connecting twice; any
    // change of the library then redraws the scene.
    if (library)
        connect(library, &TGLMaterialLibrary::changed, scene_, &TGLScene::notifyChange,
                Qt::UniqueConnection);
    library_ = library;
    changed();
}

void TGLBaseSceneObject::setLibMaterialName(const QString &name)
{
    libMaterialName_ = name;
    changed();
}

void TGLBaseSceneObject::Turn(float degrees)
{
    orientation_ = turned(orientation_, degrees);
    // The angle is only bookkeeping: the orientation is rotated directly, so the wrapped sum never
    // feeds back into it.
    turnAngle_ = wrapDegrees(turnAngle_ + degrees);
    changed();
}

void TGLBaseSceneObject::Roll(float degrees)
{
    orientation_ = rolled(orientation_, degrees);
    rollAngle_ = wrapDegrees(rollAngle_ + degrees);
    changed();
}

void TGLBaseSceneObject::Pitch(float degrees)
{
    orientation_ = pitched(orientation_, degrees);
    pitchAngle_ = wrapDegrees(pitchAngle_ + degrees);
    changed();
}

Matrix4 TGLBaseSceneObject::localMatrix() const { return objectMatrix(position_, orientation_, scale_); }

Matrix4 TGLBaseSceneObject::absoluteMatrix() const
{
    // Recursive, root first: the parent's absolute frame times this object's local one.
    return parent_ ? parent_->absoluteMatrix() * localMatrix() : localMatrix();
}

Vec3 TGLBaseSceneObject::absolutePosition() const
{
    // Only the parent's frame applies, since position_ is already the translation of this object's
    // own matrix.
    return parent_ ? parent_->absoluteMatrix().mapPoint(position_) : position_;
}

Vec3 TGLBaseSceneObject::absoluteVector(const Vec3 &v) const
{
    // Normalized again because a scaled parent frame stretches the vector.
    return parent_ ? parent_->absoluteMatrix().mapDirection(v).normalized() : v;
}

void TGLDummyCube::setCubeSize(double size)
{
    cubeSize_ = size;
    changed();
}

void TGLDummyCube::setVisibleAtRunTime(bool visible)
{
    visibleAtRunTime_ = visible;
    changed();
}

void TGLSphere::setRadius(double radius)
{
    radius_ = radius;
    geometryChanged();
}

void TGLSphere::setSlices(int slices)
{
    slices_ = slices;
    geometryChanged();
}

void TGLSphere::setStacks(int stacks)
{
    stacks_ = stacks;
    geometryChanged();
}

void TGLSphere::buildGeometry() const
{
    // GLU puts the poles on z; turned onto y, the picture's middle column faces +z and its top
    // row is at the top.
    glPushMatrix();
    // The push, rotation and pop are compiled into the list with the sphere, so the rotation never
    // reaches later calls.
    glRotated(-90, 1, 0, 0);
    GLUquadric *quadric = gluNewQuadric();
    gluQuadricNormals(quadric, GLU_SMOOTH);
    gluQuadricTexture(quadric, GL_TRUE);
    gluSphere(quadric, radius_, slices_, stacks_);
    gluDeleteQuadric(quadric);
    glPopMatrix();
}

void TGLPlane::setWidth(double width)
{
    width_ = width;
    geometryChanged();
}

void TGLPlane::setHeight(double height)
{
    height_ = height;
    geometryChanged();
}

void TGLPlane::setNoZWrite(bool noZWrite)
{
    noZWrite_ = noZWrite;
    // Depth writing is chosen at draw time, not compiled into the list, so no rebuild is needed.
    changed();
}

void TGLPlane::buildGeometry() const
{
    const double w = width_ / 2, h = height_ / 2;
    glBegin(GL_QUADS);
    // Vertices run anticlockwise seen from +z, the front face under GL_CCW, so with back faces
    // culled the plane shows only from its direction's side.
    glNormal3d(0, 0, 1);
    glTexCoord2d(0, 0);
    glVertex3d(-w, -h, 0);
    glTexCoord2d(1, 0);
    glVertex3d(w, -h, 0);
    glTexCoord2d(1, 1);
    glVertex3d(w, h, 0);
    glTexCoord2d(0, 1);
    glVertex3d(-w, h, 0);
    glEnd();
}

void TGLLightSource::setAmbient(const Color4 &c)
{
    ambient_ = c;
    changed();
}

void TGLLightSource::setDiffuse(const Color4 &c)
{
    diffuse_ = c;
    changed();
}

void TGLLightSource::setSpecular(const Color4 &c)
{
    specular_ = c;
    changed();
}

void TGLLightSource::setConstAttenuation(double a)
{
    constAttenuation_ = a;
    changed();
}

void TGLLightSource::setSpotCutOff(double degrees)
{
    spotCutOff_ = degrees;
    changed();
}

void TGLLightSource::setSpotDirection(const Vec3 &d)
{
    spotDirection_ = d;
    changed();
}

void TGLCamera::setFocalLength(double f)
{
    focalLength_ = f;
    changed();
}

void TGLCamera::setDepthOfView(double d)
{
    depthOfView_ = d;
    changed();
}

void TGLCamera::setTargetObject(TGLBaseSceneObject *target)
{
    target_ = target;
    changed();
}

void TGLCamera::MoveAroundTarget(float pitchDegrees, float turnDegrees)
{
    if (!target_)
        return;
    const Vec3 moved = orbitAroundTarget(absolutePosition(), target_->absolutePosition(),
                                         absoluteVector(Up()), pitchDegrees, turnDegrees);
    // The orbit is found in absolute coordinates, but position_ is relative to the parent, so the
    // result goes back through the inverse of the parent's frame; the orientation is left alone.
    setPosition(parentObject() ? parentObject()->absoluteMatrix().inverted().mapPoint(moved) : moved);
}

Vec3 TGLCamera::absoluteTarget() const
{
    // Without a target the camera aims one unit along its absolute direction.
    return target_ ? target_->absolutePosition() : absolutePosition() + absoluteVector(Direction());
}

Matrix4 TGLCamera::viewMatrix() const
{
    return lookAtMatrix(absolutePosition(), absoluteTarget(), absoluteVector(Up()));
}

TGLScene::TGLScene(QObject *parent) : QObject(parent) {}

TGLBaseSceneObject *TGLScene::findObject(const QString &name) const
{
    // findChild searches recursively through the QObject tree, which mirrors the graph.
    return findChild<TGLBaseSceneObject *>(name);
}

namespace {
void collectLights(const QList<TGLBaseSceneObject *> &objects, QList<TGLLightSource *> &out)
{
    for (TGLBaseSceneObject *object : objects) {
        if (auto *light = qobject_cast<TGLLightSource *>(object))
            out.append(light);
        collectLights(object->childObjects(), out);
    }
}
} // namespace

QList<TGLLightSource *> TGLScene::lights() const
{
    QList<TGLLightSource *> out;
    collectLights(roots_, out);
    return out;
}

} // namespace platform::scene
