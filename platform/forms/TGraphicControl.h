#pragma once
#include <QWidget>

namespace platform::forms {

// A control painted on its parent's surface (pictures and labels). It keeps the presses made on
// it, so they never reach what lies beneath, and clicks on a left press released over it.
class TGraphicControl : public QWidget {
    Q_OBJECT
public:
    explicit TGraphicControl(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    bool pressed_ = false;
};

} // namespace platform::forms
