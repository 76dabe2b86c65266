#pragma once
#include "platform/forms/TGraphicControl.h"

#include "platform/forms/Pictures.h"

namespace platform::forms {

// A picture on its parent's surface. It sizes itself to its picture (autoSize), or draws it
// stretched to its own size, in proportion and centred when asked.
class TImage : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)
    Q_PROPERTY(bool proportional READ proportional WRITE setProportional)
    Q_PROPERTY(bool center READ center WRITE setCenter)
public:
    explicit TImage(QWidget *parent = nullptr);

    // The design picture: a file or resource name (":/pictures/x.png"); empty clears it.
    QString picture() const { return pictureName_; }
    void setPicture(const QString &name);

    // The picture as a bitmap (32 bits per pixel), decoded here when the design picture has not
    // been yet, and its replacement by a loaded picture.
    const QImage &image() const { return picture_.image(); }
    void setImage(const QImage &image);
    // Whether the picture's pixels have been read (a design picture waits until it is drawn).
    bool isDecoded() const { return picture_.isDecoded(); }

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool stretch() const { return stretch_; }
    void setStretch(bool on);
    bool proportional() const { return proportional_; }
    void setProportional(bool on);
    bool center() const { return center_; }
    void setCenter(bool on);

    // Where the picture is drawn inside the component.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void fit();

    QString pictureName_;
    LazyPicture picture_;
    bool autoSize_ = false;
    bool stretch_ = false;
    bool proportional_ = false;
    bool center_ = false;
};

} // namespace platform::forms
