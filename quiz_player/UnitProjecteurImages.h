#pragma once
#include "platform/forms/Binder.h"
#include "platform/forms/TForm.h"

#include <memory>

namespace Ui {
class TFormProjImages;
}

// The image window: a folder-shaped frame with a scroll box for a picture, a title label and a
// close button, dragged by its frame. The program makes and shapes it but never shows it.
class TFormProjImages : public platform::forms::TForm {
    Q_OBJECT
public:
    explicit TFormProjImages(QWidget *parent = nullptr);
    ~TFormProjImages() override;

    std::unique_ptr<Ui::TFormProjImages> ui;

public slots:
    void FormCreate();
    void EzRgnBtn1Click();
    void Image1MouseDown(const platform::forms::MouseData &mouse);
};

// The image window, set as soon as it exists (before its creation handler runs).
extern TFormProjImages *FormProjImages;
