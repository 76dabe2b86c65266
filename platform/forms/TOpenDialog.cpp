#include "platform/forms/TOpenDialog.h"

namespace platform::forms {

TOpenDialog::TOpenDialog(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
}

} // namespace platform::forms
