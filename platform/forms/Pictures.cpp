#include "platform/forms/Pictures.h"

#include <QFileInfo>
#include <QImageReader>

namespace platform::forms {

namespace {
void knownFormat(QImageReader &reader, const QString &name)
{
    reader.setFileName(name);
    reader.setFormat(QFileInfo(name).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
}
} // namespace

QImage readPicture(const QString &name)
{
    QImageReader reader;
    knownFormat(reader, name);
    return reader.read();
}

QSize readPictureSize(const QString &name)
{
    QImageReader reader;
    knownFormat(reader, name);
    return reader.size();
}

} // namespace platform::forms
