#include "platform/forms/TImageList.h"

namespace platform::forms {

TImageList::TImageList(const QString &name, const QStringList &pictures, QObject *parent) : QObject(parent)
{
    setObjectName(name);
    for (const QString &p : pictures)
        pixmaps_ << QPixmap(p);
}

} // namespace platform::forms
