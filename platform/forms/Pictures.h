#pragma once
#include <QImage>
#include <QString>

namespace platform::forms {

// A picture of a window definition (a file or resource name), read with the format its suffix
// names, without asking every image plugin whether it knows the file: that wakes them all and
// costs the start-up more than the pictures themselves. A name that cannot be read gives a
// null image.
QImage readPicture(const QString &name);

// A window definition's picture whose pixels are read when they are first asked for: its size
// comes from the file's header, so a window can be laid out, and stay hidden, without decoding
// it. Its pixels are 32 bits each: premultiplied ARGB when it has transparency, RGB otherwise.
class LazyPicture {
public:
    LazyPicture() = default;
    // A format that gives no size without decoding is decoded at once.
    explicit LazyPicture(const QString &name);
    explicit LazyPicture(const QImage &image);

    QSize size() const { return size_; }
    bool isNull() const { return size_.isEmpty(); }
    bool isDecoded() const { return decoded_; }
    // Decodes on the first call. A file whose header reads but whose pixels do not gives a null
    // image with the header's size.
    const QImage &image() const;

private:
    QString name_;
    QSize size_;
    mutable QImage image_;
    mutable bool decoded_ = true;
};

} // namespace platform::forms
