#pragma once
#include "platform/forms/Pictures.h"

#include <QWidget>

namespace platform::forms {

// A button drawn entirely by its pictures (its caption is pixels in them): idle, hover (the
// pointer over it), pressed (the left button held down on it) and disabled. Each picture is
// drawn opaque at the top left, and the button takes the size of the picture it shows.
// A disabled picture left empty is the idle one.
class TEzRgnBtn : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString pictureIdle READ pictureIdle WRITE setPictureIdle)
    Q_PROPERTY(QString pictureHover READ pictureHover WRITE setPictureHover)
    Q_PROPERTY(QString picturePressed READ picturePressed WRITE setPicturePressed)
    Q_PROPERTY(QString pictureDisabled READ pictureDisabled WRITE setPictureDisabled)
public:
    enum State { Idle, Hover, Pressed, Disabled };
    Q_ENUM(State)

    explicit TEzRgnBtn(QWidget *parent = nullptr);

    QString pictureIdle() const { return names_[Idle]; }
    void setPictureIdle(const QString &name) { setPicture(Idle, name); }
    QString pictureHover() const { return names_[Hover]; }
    void setPictureHover(const QString &name) { setPicture(Hover, name); }
    QString picturePressed() const { return names_[Pressed]; }
    void setPicturePressed(const QString &name) { setPicture(Pressed, name); }
    QString pictureDisabled() const { return names_[Disabled]; }
    void setPictureDisabled(const QString &name) { setPicture(Disabled, name); }

    // The state whose picture is shown now.
    State state() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void setPicture(State s, const QString &name);
    const LazyPicture &shown() const;
    void refresh();

    QString names_[4];
    // Decoded when first drawn: most buttons never show most of their pictures, and a hidden
    // window's buttons none.
    LazyPicture pictures_[4];
    bool hover_ = false;
    bool down_ = false;      // left button pressed on the button and not yet released
    bool downInside_ = false; // ... and the pointer is over it
};

} // namespace platform::forms
