/*
 * Sets up the form held in Form3 and gives it its picture's outline, with magenta as the key
 * colour. Pressing the picture starts a window drag from the button and the global position of the
 * press.
 */
#include "quiz_player/Unit3.h"

#include "quiz_player/FormeFenetre.h"
#include "ui_Unit3.h"

#include "platform/forms/WindowDrag.h"

using namespace platform::forms;

TForm3 *Form3 = nullptr;

TForm3::TForm3(QWidget *parent) : TForm(parent), ui(new Ui::TForm3)
{
    Form3 = this;
    create([this] { ui->setupUi(this); });
}

TForm3::~TForm3()
{
    // Cleared only while it still points here, so a pointer to a newer form survives.
    if (Form3 == this)
        Form3 = nullptr;
}

void TForm3::FormCreate()
{
    FormeFenetre(this, ui->Image1->image(), qRgb(255, 0, 255));
}

void TForm3::Image1MouseDown(const MouseData &mouse)
{
    beginWindowDrag(this, mouse.button, mouse.globalPos);
}
