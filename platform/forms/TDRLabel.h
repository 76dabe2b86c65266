#pragma once
#include <QColor>
#include <QTimer>
#include <QWidget>

namespace platform::forms {

// A label with a 3D shadow: the text drawn in the shadow colour `deep` pixels right of and below
// the text. It sizes itself to its text, paints no background when transparent, and can blink on
// its own timer: blBlink alternates the text colour with the label's own colour (so the text
// shows and vanishes), blHiLo alternates its high and low colours. Colours are names as
// colorFromName() takes them; an unset own colour is the parent's background.
class TDRLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(QString shadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(QString color READ color WRITE setColor)
    Q_PROPERTY(QString hiColor READ hiColor WRITE setHiColor)
    Q_PROPERTY(QString loColor READ loColor WRITE setLoColor)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(bool ctl3D READ ctl3D WRITE setCtl3D)
    Q_PROPERTY(int deep READ deep WRITE setDeep)
    Q_PROPERTY(BlinkMode blink READ blink WRITE setBlink)
    Q_PROPERTY(int blinkInterval READ blinkInterval WRITE setBlinkInterval)
public:
    enum BlinkMode { blNone, blBlink, blHiLo };
    Q_ENUM(BlinkMode)

    explicit TDRLabel(QWidget *parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString &text);
    QString fontColor() const { return fontColor_; }
    void setFontColor(const QString &c);
    QString shadowColor() const { return shadowColor_; }
    void setShadowColor(const QString &c);
    QString color() const { return color_; }
    void setColor(const QString &c);
    QString hiColor() const { return hiColor_; }
    void setHiColor(const QString &c);
    QString loColor() const { return loColor_; }
    void setLoColor(const QString &c);
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);
    bool ctl3D() const { return ctl3D_; }
    void setCtl3D(bool on);
    int deep() const { return deep_; }
    void setDeep(int pixels);
    BlinkMode blink() const { return blink_; }
    void setBlink(BlinkMode mode);
    int blinkInterval() const { return blinkTimer_.interval(); }
    void setBlinkInterval(int ms) { blinkTimer_.setInterval(ms); }

    // The colour the text is drawn in right now (changes with each blink step).
    QColor currentTextColor() const;
    // The label's own colour: its background when opaque, the text's "off" colour when blinking.
    QColor ownColor() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void fit();

    QString text_;
    QString fontColor_ = QStringLiteral("clWindowText");
    QString shadowColor_ = QStringLiteral("clBtnHighlight");
    QString color_;
    QString hiColor_ = QStringLiteral("clBtnHighlight");
    QString loColor_ = QStringLiteral("clBtnShadow");
    bool transparent_ = false;
    bool ctl3D_ = true;
    int deep_ = 1;
    BlinkMode blink_ = blNone;
    bool lit_ = true; // the "on" half of a blink
    bool pressed_ = false;
    QTimer blinkTimer_;
};

} // namespace platform::forms
