#include "quiz_player/UnitTalvero.h"

#include "ui_UnitTalvero.h"

using platform::forms::TDRLabel;

// The "Fichier" prompt opens the file toolbar the way its opener does.
void TFormQCM::DRLabel4Click()
{
    ui->DRLabel4->hide();
    ui->DRLabel4->setBlink(TDRLabel::blNone);
    ui->ToolBar2->hide();
    ui->ToolBar1->show();
    ui->ToolBar3->hide();
    ui->EzRgnBtn7->show();
}

// The "Paramétrer" prompt opens the settings toolbar and from then on leaves its opener shown.
void TFormQCM::DRLabel5Click()
{
    ui->DRLabel5->hide();
    ui->DRLabel5->setBlink(TDRLabel::blNone);
    ui->ToolBar1->hide();
    ui->ToolBar2->show();
    ui->ToolBar3->hide();
    ui->EzRgnBtn8->show();
}

// Raised by the user's edit or list choice in the domain box, and by a load that writes another
// domain into it.
void TFormQCM::ComboBox1Change()
{
    if (!ui->ComboBox1->currentText().isEmpty())
        ui->DRLabel2->setBlink(TDRLabel::blNone);
    ui->DRLabel5->show();
    ui->DRLabel5->setBlink(TDRLabel::blBlink);
}

void TFormQCM::ToolButton5Click()
{
    ui->Notebook1->setActivePage(QStringLiteral("Examen"));
    hideToolBars();
}

void TFormQCM::ToolButton6Click()
{
    ui->Notebook1->setActivePage(QStringLiteral("Entrainement"));
    hideToolBars();
}

// Exam validation. Only the timer choice is read; the exam icon makes the next load or restart
// draw a random order.
void TFormQCM::EzRgnBtn10Click()
{
    ui->Notebook1->setActivePage(QStringLiteral("Image"));
    hideToolBars();
    ui->DRLabel4->show();
    ui->DRLabel4->setBlink(TDRLabel::blBlink);
    ui->Image3->setHidden(ui->RadioButton3->isChecked());
    ui->Image5->show();
    ui->Image4->hide();
    StartTimer();
}

// Training validation: the stopwatch and the timer are left as they are.
void TFormQCM::EzRgnBtn13Click()
{
    ui->Notebook1->setActivePage(QStringLiteral("Image"));
    hideToolBars();
    ui->DRLabel4->show();
    ui->DRLabel4->setBlink(TDRLabel::blBlink);
    ui->Image3->hide();
    ui->Image4->show();
    ui->Image5->hide();
}
