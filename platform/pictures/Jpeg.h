#pragma once
#include <QByteArray>
#include <QImage>

namespace platform::pictures {

// Decodes a JPEG held in memory with libjpeg to RGB, print files in CMYK or YCCK included. Throws
// PictureError with libjpeg's reason when the data is not a readable JPEG; never exits the process.
QImage decodeJpeg(const QByteArray &data);

} // namespace platform::pictures
