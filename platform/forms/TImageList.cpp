/*
 * Decodes each named picture once, at construction, into a pixmap kept in the given order, under
 * the given object name so a form can find it.
 */
#include "platform/forms/TImageList.h"

#include "platform/forms/Pictures.h"

namespace platform::forms {

TImageList::TImageList(const QString &name, const QStringList &pictures, QObject *parent) : QObject(parent)
{
    setObjectName(name);
    for (const QString &p : pictures)
        pixmaps_ << QPixmap::fromImage(readPicture(p));
}

} // namespace platform::forms
