/*
 * Shows, raises and focuses the about window from the help toolbar, then folds all three toolbars;
 * throws when that window was never made.
 */
#include "quiz_player/UnitTalvero.h"

#include "quiz_player/Unit1.h"
#include "ui_UnitTalvero.h"

#include <stdexcept>

void TFormQCM::ToolButton1Click()
{
    if (!Form1)
        throw std::logic_error("La fenêtre « A propos » n'a pas été créée");
    Form1->show();
    Form1->raise();
    Form1->activateWindow();
    ui->ToolBar1->hide();
    ui->ToolBar2->hide();
    ui->ToolBar3->hide();
}

void TFormQCM::ToolButton2Click() {}
