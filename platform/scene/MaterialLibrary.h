#pragma once
#include "platform/scene/SceneObjects.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

namespace platform::scene {

// How the texture's colour meets the lit colour of the surface.
enum TGLTextureMode {
    tmDecal,    // the texture's colour replaces it
    tmModulate, // the texture's colour is multiplied by it
};

// Surface colours under lighting.
struct TGLFaceProperties {
    Color4 Ambient{0.2f, 0.2f, 0.2f, 1};
    Color4 Diffuse{0.8f, 0.8f, 0.8f, 1};
    Color4 Specular{0, 0, 0, 1};
    Color4 Emission{0, 0, 0, 1};
    float Shininess = 0;
};

class TGLLibMaterial;

// The picture of a material and how it is applied. Minification is linear between linearly
// filtered mipmap levels, magnification linear; the levels are built once, when the picture
// first reaches a view.
class TGLTexture {
public:
    explicit TGLTexture(TGLLibMaterial *owner) : owner_(owner) {}
    const QImage &Image() const { return image_; }
    bool Disabled() const { return disabled_; }
    void setDisabled(bool disabled);
    TGLTextureMode TextureMode() const { return mode_; }
    void setTextureMode(TGLTextureMode mode);
    // Changes whenever the picture does, so that views upload it again.
    int imageRevision() const { return revision_; }

private:
    friend class TGLMaterialLibrary;
    void setImage(const QImage &image);
    TGLLibMaterial *owner_;
    QImage image_;
    bool disabled_ = true;
    TGLTextureMode mode_ = tmDecal;
    int revision_ = 0;
};

// A named material of a library.
class TGLLibMaterial : public QObject {
    Q_OBJECT
public:
    TGLLibMaterial(const QString &name, TGLMaterialLibrary *library);
    QString Name() const { return objectName(); }
    const TGLFaceProperties &FrontProperties() const { return front_; }
    TGLTexture &Texture() { return texture_; }
    const TGLTexture &Texture() const { return texture_; }
    // True when drawing with this material puts its picture on the surface.
    bool hasTexture() const { return !texture_.Disabled() && !texture_.Image().isNull(); }

private:
    friend class TGLTexture;
    void changed();
    TGLFaceProperties front_;
    TGLTexture texture_;
};

// Named materials that scene objects refer to by name.
class TGLMaterialLibrary : public QObject {
    Q_OBJECT
public:
    explicit TGLMaterialLibrary(QObject *parent = nullptr);

    // Adds a texture material: linear-mipmap-linear minification, linear magnification,
    // modulate, enabled, then reads its picture from `path` at once (the kind of picture is
    // chosen by the file's extension, letter case ignored). When the file is missing or cannot
    // be read, the material stays in the library without a picture and SceneError is thrown.
    TGLLibMaterial *AddTextureMaterial(const QString &name, const QString &path);

    TGLLibMaterial *LibMaterialByName(const QString &name) const;
    const QList<TGLLibMaterial *> &Materials() const { return materials_; }

signals:
    void changed();

private:
    QList<TGLLibMaterial *> materials_;
};

// Reads a texture picture; throws SceneError naming the full path.
QImage loadTexturePicture(const QString &path);

} // namespace platform::scene
