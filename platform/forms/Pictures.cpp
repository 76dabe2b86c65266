/*
 * Reads pictures with the format fixed from the file suffix and auto-detection off. LazyPicture
 * takes its size from the header and decodes the pixels on the first image() call. Every decoded
 * image is converted to one of two 32-bit layouts.
 */
#include "platform/forms/Pictures.h"

#include <QFileInfo>
#include <QImageReader>

namespace platform::forms {

namespace {

void prepare(QImageReader &reader, const QString &name)
{
    reader.setFileName(name);
    // The suffix is lower-cased, so "Image1.JPG" is read as "jpg".
    reader.setFormat(QFileInfo(name).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

// One layout for every picture: the shape routine reads its scan lines, painting blits it.
QImage normalised(const QImage &image)
{
    return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                   : image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage readPicture(const QString &name)
{
    QImageReader reader;
    prepare(reader, name);
    return reader.read();
}

LazyPicture::LazyPicture(const QString &name) : name_(name)
{
    QImageReader reader;
    prepare(reader, name);
    size_ = reader.size();
    // When the header gives no size, the picture is decoded now and its size is taken from the
    // decoded image.
    decoded_ = !size_.isValid();
    if (decoded_) {
        image_ = normalised(reader.read());
        size_ = image_.size();
    }
}

// decoded_ keeps its default of true, since the pixels are already here.
LazyPicture::LazyPicture(const QImage &image) : size_(image.size()), image_(normalised(image)) {}

const QImage &LazyPicture::image() const
{
    if (!decoded_) {
        // The flag is set before reading, so a failing decode is not retried and size_ keeps the
        // header's value.
        decoded_ = true;
        image_ = normalised(readPicture(name_));
    }
    return image_;
}

} // namespace platform::forms
