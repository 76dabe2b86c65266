#pragma once
#include <QGroupBox>

namespace platform::forms {

// A group box drawn the way the window definitions expect: an etched frame whose top line runs
// through the middle of the caption, the caption at 8 pixels from the left on the parent's colour,
// nothing filled inside. Children are placed relative to the box's outer corner. Also stands for
// a radio group without items of its own.
class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget *parent = nullptr);

    // The frame's top line.
    int frameTop() const;

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace platform::forms
