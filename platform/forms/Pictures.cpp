#include "platform/forms/Pictures.h"

#include <QFileInfo>
#include <QImageReader>

namespace platform::forms {

QImage readPicture(const QString &name)
{
    QImageReader reader(name, QFileInfo(name).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace platform::forms
