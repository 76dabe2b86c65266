#pragma once
#include "platform/forms/Binder.h"
#include "platform/forms/TForm.h"

#include <memory>

namespace Ui {
class TFormFenetreMessage;
}

// The answer feedback window: the verdict and the record's text after each correction. It is
// created hidden once, after the quiz window, and shown and hidden over and over.
class TFormFenetreMessage : public platform::forms::TForm {
    Q_OBJECT
public:
    explicit TFormFenetreMessage(QWidget *parent = nullptr);
    ~TFormFenetreMessage() override;

    std::unique_ptr<Ui::TFormFenetreMessage> ui;

public slots:
    void FormCreate();
    void Button1Click();
    void Image1MouseDown(const platform::forms::MouseData &mouse);
    void EzRgnBtn1Click();
};

// The feedback window, set as soon as it exists (before its creation handler runs).
extern TFormFenetreMessage *FormFenetreMessage;
