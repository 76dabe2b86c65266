#pragma once
#include <QImage>
#include <QString>

namespace platform::pictures {

// Loads a question picture. The decoder follows the file name's extension, letter case ignored:
// bmp and ico (Qt's readers), jpg and jpeg (libjpeg), wmf (libwmf) and emf (libemf2svg), the
// metafiles drawn at their natural size. A name without an extension is recognised by its content
// (bmp, jpeg, gif, ico, wmf, emf); any other extension is refused. Throws PictureError with the
// reason on any failure: missing or unreadable file, unknown extension, damaged data, empty
// picture, more than 256 MiB read, not enough memory. Never crashes, hangs or ends the program,
// whatever the file holds.
QImage loadPicture(const QString &path);

// The path of a picture named `name` in `folder` (which ends with '/'): the folder followed by the
// name, a '\' in the name read as a separator. When that path does not exist, each missing
// component is looked up in its folder without regard to letter case (an exact match first).
// Returns the path as written when nothing matches, so that loading it fails as missing.
QString resolvePictureName(const QString &folder, const QString &name);

} // namespace platform::pictures
