#pragma once
#include <QImage>
#include <QString>

namespace platform::forms {

// A picture of a window definition (a file or resource name), read with the format its suffix
// names, without asking every image plugin whether it knows the file: that wakes them all and
// costs the start-up more than the pictures themselves. A name that cannot be read gives a
// null image.
QImage readPicture(const QString &name);

} // namespace platform::forms
