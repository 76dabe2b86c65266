/*
 * Holds a named or given picture, sizes itself to it under autoSize, and paints it in the
 * rectangle that pictureRect() works out from stretch, proportional and center. Setters that
 * change the picture or autoSize refit; the others only repaint.
 */
#include "platform/forms/TImage.h"

#include <QPainter>

namespace platform::forms {

TImage::TImage(QWidget *parent) : TGraphicControl(parent) {}

void TImage::setPicture(const QString &name)
{
    pictureName_ = name;
    picture_ = name.isEmpty() ? LazyPicture() : LazyPicture(name);
    // fit() resizes only when autoSize is on.
    fit();
    update();
}

void TImage::setImage(const QImage &image)
{
    picture_ = LazyPicture(image);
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
    if (autoSize_ && !picture_.isNull())
        resize(picture_.size());
}

QRect TImage::pictureRect() const
{
    if (picture_.isNull())
        return {};
    QSize size = picture_.size();
    if (stretch_) {
        // A 100x50 picture in an 80x80 image becomes 80x40 when proportional, 80x80 when not.
        size = proportional_ ? picture_.size().scaled(this->size(), Qt::KeepAspectRatio) : this->size();
    } else if (proportional_ && (size.width() > width() || size.height() > height())) {
        size = picture_.size().scaled(this->size(), Qt::KeepAspectRatio); // proportional shrinks only
    }
    QPoint at(0, 0);
    if (center_)
        at = QPoint((width() - size.width()) / 2, (height() - size.height()) / 2);
    return QRect(at, size);
}

void TImage::paintEvent(QPaintEvent *)
{
    const QImage &image = picture_.image();
    if (image.isNull())
        return;
    QPainter p(this);
    const QRect r = pictureRect();
    // Drawn unscaled when the sizes match.
    if (r.size() == image.size())
        p.drawImage(r.topLeft(), image);
    else
        p.drawImage(r, image);
}

} // namespace platform::forms
