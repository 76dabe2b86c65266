#pragma once
#include "platform/forms/TForm.h"

#include <memory>

namespace Ui {
class TForm1;
}

// The about box: the program's title, version and credit over an embossed picture. It is shown
// from the quiz window's help toolbar and closed by a click on its picture; it cannot be dragged.
class TForm1 : public platform::forms::TForm {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    std::unique_ptr<Ui::TForm1> ui;

public slots:
    void FormCreate();
    void Image1Click();
};

// The about box, set as soon as it exists (before its creation handler runs).
extern TForm1 *Form1;
