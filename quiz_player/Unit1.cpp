/*
 * Sets up the about box and keeps Form1 pointing at it. It shapes the box to its picture, with
 * magenta as the key colour, and closes it on a click.
 */
#include "quiz_player/Unit1.h"

#include "quiz_player/FormeFenetre.h"
#include "ui_Unit1.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : TForm(parent), ui(new Ui::TForm1)
{
    Form1 = this;
    create([this] { ui->setupUi(this); });
}

TForm1::~TForm1()
{
    // Cleared only while it still points here, so a newer box's pointer survives.
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate()
{
    FormeFenetre(this, ui->Image1->image(), qRgb(255, 0, 255));
}

void TForm1::Image1Click()
{
    close();
}
