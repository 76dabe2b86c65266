#pragma once
#include "platform/forms/TGraphicControl.h"

#include <QColor>

#include <optional>

class QPainter;

namespace platform::forms {

// A label painted on its parent's surface. It sizes itself to its text and paints its own colour
// behind the text unless transparent. Colours are names as colorFromName() takes them; an unset
// own colour is the parent's background.
class TLabel : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(QString color READ color WRITE setColor)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
public:
    explicit TLabel(QWidget *parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString &text);
    QString fontColor() const { return fontColor_; }
    void setFontColor(const QString &c);
    QString color() const { return color_; }
    void setColor(const QString &c);
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);

    // While a window is being built its labels wait for their final font before measuring their
    // text (fitToText() then sizes each one).
    static void holdFitting(bool hold);
    void fitToText();

    // Where the text's baseline starts. The label is sized so that everything drawn from there,
    // accents, descenders and the edges that anti-aliasing adds, lies inside it.
    QPoint textOrigin() const;

    // The label's own colour: its background when opaque.
    QColor ownColor() const;
    // The colour the text is drawn in right now.
    virtual QColor currentTextColor() const;

protected:
    // Extra room that the drawing needs beyond the text itself.
    virtual QSize extraSize() const { return {}; }
    virtual void paintText(QPainter &p);
    void fit();

    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *e) override;

private:
    const QRect &room() const;

    QString text_;
    mutable std::optional<QRect> room_; // the text's ink around its origin
    QString fontColor_ = QStringLiteral("clWindowText");
    QString color_;
    bool transparent_ = false;
};

} // namespace platform::forms
