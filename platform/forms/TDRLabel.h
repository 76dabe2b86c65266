#pragma once
#include "platform/forms/TLabel.h"

#include <QTimer>

namespace platform::forms {

// A label with a 3D shadow: the text drawn in the shadow colour `deep` pixels right of and below
// the text. It can blink on its own timer: blBlink alternates the text colour with the label's
// own colour (so the text shows and vanishes), blHiLo alternates its high and low colours.
class TDRLabel : public TLabel {
    Q_OBJECT
    Q_PROPERTY(QString shadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(QString hiColor READ hiColor WRITE setHiColor)
    Q_PROPERTY(QString loColor READ loColor WRITE setLoColor)
    Q_PROPERTY(bool ctl3D READ ctl3D WRITE setCtl3D)
    Q_PROPERTY(int deep READ deep WRITE setDeep)
    Q_PROPERTY(BlinkMode blink READ blink WRITE setBlink)
    Q_PROPERTY(int blinkInterval READ blinkInterval WRITE setBlinkInterval)
public:
    enum BlinkMode { blNone, blBlink, blHiLo };
    Q_ENUM(BlinkMode)

    explicit TDRLabel(QWidget *parent = nullptr);

    QString shadowColor() const { return shadowColor_; }
    void setShadowColor(const QString &c);
    QString hiColor() const { return hiColor_; }
    void setHiColor(const QString &c);
    QString loColor() const { return loColor_; }
    void setLoColor(const QString &c);
    bool ctl3D() const { return ctl3D_; }
    void setCtl3D(bool on);
    int deep() const { return deep_; }
    void setDeep(int pixels);
    BlinkMode blink() const { return blink_; }
    void setBlink(BlinkMode mode);
    int blinkInterval() const { return blinkTimer_.interval(); }
    void setBlinkInterval(int ms) { blinkTimer_.setInterval(ms); }

    QColor currentTextColor() const override;

protected:
    QSize extraSize() const override;
    void paintText(QPainter &p) override;

private:
    QString shadowColor_ = QStringLiteral("clBtnHighlight");
    QString hiColor_ = QStringLiteral("clBtnHighlight");
    QString loColor_ = QStringLiteral("clBtnShadow");
    bool ctl3D_ = true;
    int deep_ = 1;
    BlinkMode blink_ = blNone;
    bool lit_ = true; // the "on" half of a blink
    QTimer blinkTimer_;
};

} // namespace platform::forms
