#include "platform/forms/TImage.h"

#include "platform/forms/Pictures.h"

#include <QPainter>

namespace platform::forms {

TImage::TImage(QWidget *parent) : TGraphicControl(parent) {}

void TImage::setPicture(const QString &name)
{
    pictureName_ = name;
    setImage(name.isEmpty() ? QImage() : readPicture(name));
}

void TImage::setImage(const QImage &image)
{
    // One layout for every picture: the shape routine reads its scan lines, painting blits it.
    image_ = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                     : image.convertToFormat(QImage::Format_RGB32);
    fit();
    update();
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
    if (autoSize_ && !image_.isNull())
        resize(image_.size());
}

QRect TImage::pictureRect() const
{
    if (image_.isNull())
        return {};
    QSize size = image_.size();
    if (stretch_) {
        size = proportional_ ? image_.size().scaled(this->size(), Qt::KeepAspectRatio) : this->size();
    } else if (proportional_ && (size.width() > width() || size.height() > height())) {
        size = image_.size().scaled(this->size(), Qt::KeepAspectRatio); // proportional shrinks only
    }
    QPoint at(0, 0);
    if (center_)
        at = QPoint((width() - size.width()) / 2, (height() - size.height()) / 2);
    return QRect(at, size);
}

void TImage::paintEvent(QPaintEvent *)
{
    if (image_.isNull())
        return;
    QPainter p(this);
    const QRect r = pictureRect();
    if (r.size() == image_.size())
        p.drawImage(r.topLeft(), image_);
    else
        p.drawImage(r, image_);
}

} // namespace platform::forms
