/*
 * Builds scene objects from a table of rows, in table order. Each row's kind variant goes through
 * one visitor that creates the matching object and applies that kind's settings; the fields common
 * to all rows follow. A parent is looked up when its row is read, so it must appear earlier, while
 * camera targets are collected and resolved after the last row, so they may appear anywhere. A bad
 * name throws std::logic_error, leaving the objects already added in the scene.
 */
#include "platform/scene/SceneDefinition.h"
#include "platform/scene/MaterialLibrary.h"

#include <stdexcept>

namespace platform::scene {

namespace {
// Merges the lambdas into one callable with all their call operators, so std::visit picks the one
// that takes the variant's current alternative.
template <class... F> struct Overloaded : F... {
    using F::operator()...;
};

// Looks an object up by name in the scene as built so far; `role` names the row that needed it,
// for the error text.
TGLBaseSceneObject *existing(TGLScene &scene, const char *name, const char *role)
{
    TGLBaseSceneObject *object = scene.findObject(QString::fromUtf8(name));
    if (!object)
        throw std::logic_error(std::string("scene table: no object ") + name + " for " + role);
    return object;
}
} // namespace

void buildScene(TGLScene &scene, std::span<const ObjectDefinition> objects,
                const QList<TGLMaterialLibrary *> &libraries)
{
    // Each camera paired with the target name from its row, kept until every row exists.
    QList<std::pair<TGLCamera *, const char *>> targets;
    for (const ObjectDefinition &row : objects) {
        const QString name = QString::fromUtf8(row.name);
        // Looked up now, so rows Cube then Light with parent Cube work, while the reverse order
        // throws.
        TGLBaseSceneObject *parent = row.parent ? existing(scene, row.parent, row.name) : nullptr;
        TGLBaseSceneObject *object = std::visit(
            Overloaded{[&](const DummyCubeSettings &s) -> TGLBaseSceneObject * {
                           auto *cube = scene.addObject<TGLDummyCube>(name, parent);
                           cube->setCubeSize(s.cubeSize);
                           cube->setVisibleAtRunTime(s.visibleAtRunTime);
                           return cube;
                       },
                       [&](const SphereSettings &s) -> TGLBaseSceneObject * {
                           auto *sphere = scene.addObject<TGLSphere>(name, parent);
                           sphere->setRadius(s.radius);
                           sphere->setSlices(s.slices);
                           sphere->setStacks(s.stacks);
                           return sphere;
                       },
                       [&](const PlaneSettings &s) -> TGLBaseSceneObject * {
                           auto *plane = scene.addObject<TGLPlane>(name, parent);
                           plane->setWidth(s.width);
                           plane->setHeight(s.height);
                           plane->setNoZWrite(s.noZWrite);
                           return plane;
                       },
                       [&](const LightSettings &s) -> TGLBaseSceneObject * {
                           auto *light = scene.addObject<TGLLightSource>(name, parent);
                           light->setAmbient(s.ambient);
                           light->setDiffuse(s.diffuse);
                           light->setSpecular(s.specular);
                           light->setConstAttenuation(s.constAttenuation);
                           light->setSpotCutOff(s.spotCutOff);
                           light->setSpotDirection(s.spotDirection);
                           return light;
                       },
                       [&](const CameraSettings &s) -> TGLBaseSceneObject * {
                           auto *camera = scene.addObject<TGLCamera>(name, parent);
                           camera->setFocalLength(s.focalLength);
                           camera->setDepthOfView(s.depthOfView);
                           if (s.targetObject)
                               targets.append({camera, s.targetObject});
                           return camera;
                       }},
            row.kind);
        // Common fields, applied after the kind's own settings whatever the kind.
        object->setPosition(row.position);
        object->setOrientation(row.direction, row.up);
        object->setScale(row.scale);
        object->setShowAxes(row.showAxes);
        if (row.materialLibrary) {
            TGLMaterialLibrary *library = nullptr;
            // No break: with two libraries of that name, the later one in the list wins.
            for (TGLMaterialLibrary *candidate : libraries)
                if (candidate->objectName() == QLatin1String(row.materialLibrary))
                    library = candidate;
            if (!library)
                throw std::logic_error(std::string("scene table: no material library ") + row.materialLibrary);
            object->setMaterialLibrary(library);
        }
    }
    // Targets may come later in the table than the cameras that aim at them.
    for (const auto &[camera, target] : targets)
        camera->setTargetObject(existing(scene, target, camera->objectName().toUtf8().constData()));
}

} // namespace platform::scene
