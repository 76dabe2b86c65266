#include "platform/forms/TImage.h"

#include "platform/forms/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform::forms {

TImage::TImage(QWidget *parent) : QWidget(parent) {}

namespace {
// One layout for every picture: the shape routine reads its scan lines, painting blits it.
QImage normalised(const QImage &image)
{
    return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                   : image.convertToFormat(QImage::Format_RGB32);
}
} // namespace

void TImage::setPicture(const QString &name)
{
    pictureName_ = name;
    if (name.isEmpty()) {
        setImage(QImage());
        return;
    }
    decoding_ = std::async(std::launch::async, [name] { return normalised(readPicture(name)); });
    image_ = QImage();
    size_ = readPictureSize(name);
    fit();
    update();
}

void TImage::setImage(const QImage &image)
{
    if (decoding_.valid())
        decoding_.get();
    image_ = normalised(image);
    size_ = image_.size();
    fit();
    update();
}

const QImage &TImage::image() const
{
    if (decoding_.valid())
        image_ = decoding_.get();
    return image_;
}

void TImage::setAutoSize(bool on)
{
    autoSize_ = on;
    fit();
}

void TImage::setStretch(bool on)
{
    stretch_ = on;
    update();
}

void TImage::setProportional(bool on)
{
    proportional_ = on;
    update();
}

void TImage::setCenter(bool on)
{
    center_ = on;
    update();
}

void TImage::fit()
{
    if (autoSize_ && !size_.isEmpty())
        resize(size_);
}

QRect TImage::pictureRect() const
{
    if (size_.isEmpty())
        return {};
    QSize size = size_;
    if (stretch_) {
        size = proportional_ ? size_.scaled(this->size(), Qt::KeepAspectRatio) : this->size();
    } else if (proportional_ && (size.width() > width() || size.height() > height())) {
        size = size_.scaled(this->size(), Qt::KeepAspectRatio); // proportional shrinks only
    }
    QPoint at(0, 0);
    if (center_)
        at = QPoint((width() - size.width()) / 2, (height() - size.height()) / 2);
    return QRect(at, size);
}

void TImage::paintEvent(QPaintEvent *)
{
    const QImage &picture = image();
    if (picture.isNull())
        return;
    QPainter p(this);
    const QRect r = pictureRect();
    if (r.size() == picture.size())
        p.drawImage(r.topLeft(), picture);
    else
        p.drawImage(r, picture);
}

void TImage::mousePressEvent(QMouseEvent *e)
{
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click)
        emit clicked();
}

} // namespace platform::forms
