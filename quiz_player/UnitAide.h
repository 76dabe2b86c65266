#pragma once
#include "platform/forms/TForm.h"

#include <memory>

namespace Ui {
class TForm2;
}

// The help window: a table of contents on the left whose topics turn the notebook on the right
// to their illustrated page. An ordinary framed window, shown by the quiz window's help button
// and hidden by its close button; it keeps its page between showings.
class TForm2 : public platform::forms::TForm {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    std::unique_ptr<Ui::TForm2> ui;

public slots:
    void Label2Click();
    void Label9Click();
    void Label23Click();
    void Label29Click();
    void Label37Click();
    void Label46Click();
    void Label50Click();
    void Label52Click();
    void Label54Click();
    void Label60Click();
    void Label64Click();
    void Label70Click();
};

// The help window, set as soon as it exists.
extern TForm2 *Form2;
