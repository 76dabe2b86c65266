#pragma once
#include "platform/scene/SceneObjects.h"

#include <QList>
#include <span>
#include <variant>

namespace platform::scene {

// A scene graph written as data: one row per object, parents before their children. Settings
// left out keep the defaults below.
struct DummyCubeSettings {
    double cubeSize = 1;
    bool visibleAtRunTime = false;
};
struct SphereSettings {
    double radius = 0.5;
    int slices = 16;
    int stacks = 16;
};
struct PlaneSettings {
    double width = 1;
    double height = 1;
    bool noZWrite = false;
};
struct LightSettings {
    Color4 ambient{0, 0, 0, 1};
    Color4 diffuse{1, 1, 1, 1};
    Color4 specular{0, 0, 0, 1};
    double constAttenuation = 1;
    double spotCutOff = 180;
    Vec3 spotDirection{0, 0, -1};
};
struct CameraSettings {
    double focalLength = 50;
    double depthOfView = 100;
    const char *targetObject = nullptr;
};

struct ObjectDefinition {
    const char *name;
    const char *parent = nullptr; // none: the scene's root
    std::variant<DummyCubeSettings, SphereSettings, PlaneSettings, LightSettings, CameraSettings> kind;
    Vec3 position{};
    Vec3 direction{0, 0, 1};
    Vec3 up{0, 1, 0};
    Vec3 scale{1, 1, 1};
    bool showAxes = false;
    const char *materialLibrary = nullptr; // by its object name
};

// Creates the rows' objects in `scene`. A name that refers to nothing (parent, target, material
// library) is a fault of the table: std::logic_error.
void buildScene(TGLScene &scene, std::span<const ObjectDefinition> objects,
                const QList<TGLMaterialLibrary *> &libraries);

} // namespace platform::scene
