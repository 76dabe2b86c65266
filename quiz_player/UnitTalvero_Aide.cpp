#include "quiz_player/UnitTalvero.h"

#include "quiz_player/Unit1.h"
#include "quiz_player/UnitAide.h"
#include "ui_UnitTalvero.h"

#include "platform/forms/Shell.h"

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

void TFormQCM::ToolButton2Click()
{
    if (!Form2)
        throw std::logic_error("La fenêtre d'aide n'a pas été créée");
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
    hideToolBars();
    // The separate help file goes to whatever the desktop opens it with; a missing file or
    // viewer is the desktop's to report, not ours.
    platform::forms::ShellOpen(QStringLiteral("AIDEQCM.hlp"));
}
