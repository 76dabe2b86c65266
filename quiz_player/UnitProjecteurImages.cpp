/*
 * Runs the image window. The constructor publishes it in FormProjImages and builds its components,
 * the creation handler shapes it from its frame picture, a press on the frame starts a window
 * drag, and its button closes it.
 */
#include "quiz_player/UnitProjecteurImages.h"

#include "quiz_player/FormeFenetre.h"
#include "ui_UnitProjecteurImages.h"

#include "platform/forms/WindowDrag.h"

TFormProjImages *FormProjImages = nullptr;

TFormProjImages::TFormProjImages(QWidget *parent) : TForm(parent), ui(new Ui::TFormProjImages)
{
    FormProjImages = this;
    create([this] { ui->setupUi(this); });
}

TFormProjImages::~TFormProjImages()
{
    if (FormProjImages == this)
        FormProjImages = nullptr;
}

void TFormProjImages::FormCreate()
{
    FormeFenetre(this, ui->Image1->image(), qRgb(255, 0, 255));
}

void TFormProjImages::EzRgnBtn1Click()
{
    close();
}

void TFormProjImages::Image1MouseDown(const platform::forms::MouseData &mouse)
{
    platform::forms::beginWindowDrag(this, mouse.button, mouse.globalPos);
}
