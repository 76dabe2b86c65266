/*
 * Keeps named materials, each owning one texture, inside a library that is their Qt parent. Every
 * texture setter calls its material's changed(), which re-emits the library's changed signal, so
 * one connection to the library hears any edit. Texture pictures are read only as JPEG, with
 * decoding failures turned into SceneError.
 */
#include "platform/scene/MaterialLibrary.h"
#include "platform/pictures/Jpeg.h"
#include "platform/pictures/PictureError.h"
#include "platform/scene/SceneError.h"

#include <QFile>
#include <QFileInfo>

namespace platform::scene {

void TGLTexture::setDisabled(bool disabled)
{
    disabled_ = disabled;
    owner_->changed();
}

void TGLTexture::setTextureMode(TGLTextureMode mode)
{
    mode_ = mode;
    owner_->changed();
}

void TGLTexture::setImage(const QImage &image)
{
    image_ = image;
    // Bumped before the signal, so a view reacting to changed() already sees the new revision and
    // uploads the picture again.
    ++revision_;
    owner_->changed();
}

TGLLibMaterial::TGLLibMaterial(const QString &name, TGLMaterialLibrary *library)
    : QObject(library), texture_(this)
{
    setObjectName(name);
}

void TGLLibMaterial::changed()
{
    // A material whose parent is not a library notifies nobody.
    if (auto *library = qobject_cast<TGLMaterialLibrary *>(parent()))
        emit library->changed();
}

TGLMaterialLibrary::TGLMaterialLibrary(QObject *parent) : QObject(parent) {}

TGLLibMaterial *TGLMaterialLibrary::AddTextureMaterial(const QString &name, const QString &path)
{
    auto *material = new TGLLibMaterial(name, this);
    // Appended before the picture is read, so a failed load still leaves the material, without a
    // picture, in the library.
    materials_.append(material);
    material->Texture().mode_ = tmModulate;
    material->Texture().disabled_ = false;
    emit changed();
    material->Texture().setImage(loadTexturePicture(path));
    return material;
}

TGLLibMaterial *TGLMaterialLibrary::LibMaterialByName(const QString &name) const
{
    // With two materials of the same name the first added wins; nullptr when none matches.
    for (TGLLibMaterial *material : materials_)
        if (material->Name() == name)
            return material;
    return nullptr;
}

QImage loadTexturePicture(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw SceneError(QStringLiteral("Could not open file: %1").arg(path));
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension != QLatin1String("jpg") && extension != QLatin1String("jpeg"))
        throw SceneError(QStringLiteral("Unknown picture file type: %1").arg(path));
    try {
        return pictures::decodeJpeg(file.readAll());
    } catch (const pictures::PictureError &e) {
        throw SceneError(QStringLiteral("Could not read picture %1: %2").arg(path, QString::fromUtf8(e.what())));
    }
}

} // namespace platform::scene
