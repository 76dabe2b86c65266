/*
 * Builds the help window and turns its notebook to a fixed page when a contents label is clicked.
 * The constructor publishes the window in the global Form2 before building its components from the
 * definition. The destructor clears that global only if it still points here, so destroying an
 * older window never unsets a newer one.
 */
#include "quiz_player/UnitAide.h"

#include "ui_UnitAide.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : TForm(parent), ui(new Ui::TForm2)
{
    Form2 = this;
    create([this] { ui->setupUi(this); });
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

// Pages are chosen by index: two of them share the caption "Commencer".
void TForm2::Label2Click() { ui->Notebook1->setPageIndex(0); }
void TForm2::Label9Click() { ui->Notebook1->setPageIndex(1); }
void TForm2::Label23Click() { ui->Notebook1->setPageIndex(2); }
void TForm2::Label29Click() { ui->Notebook1->setPageIndex(3); }
void TForm2::Label37Click() { ui->Notebook1->setPageIndex(4); }
void TForm2::Label46Click() { ui->Notebook1->setPageIndex(5); }
void TForm2::Label50Click() { ui->Notebook1->setPageIndex(6); }
void TForm2::Label52Click() { ui->Notebook1->setPageIndex(7); }
void TForm2::Label54Click() { ui->Notebook1->setPageIndex(8); }
void TForm2::Label60Click() { ui->Notebook1->setPageIndex(9); }
void TForm2::Label64Click() { ui->Notebook1->setPageIndex(10); }
void TForm2::Label70Click() { ui->Notebook1->setPageIndex(11); }
