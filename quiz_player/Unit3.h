#pragma once
#include "platform/forms/Binder.h"
#include "platform/forms/TForm.h"

#include <memory>

namespace Ui {
class TForm3;
}

// The folder-creation notice: a shaped window shown by the first load while the quiz folder is
// set up (resources/talvero/Unit3.ui). It has no action of its own beyond being dragged.
class TForm3 : public platform::forms::TForm {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);
    ~TForm3() override;

    std::unique_ptr<Ui::TForm3> ui;

public slots:
    void FormCreate();
    void Image1MouseDown(const platform::forms::MouseData &mouse);
};

// The notice, set as soon as it exists (before its creation handler runs).
extern TForm3 *Form3;
