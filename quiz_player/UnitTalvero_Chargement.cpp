#include "quiz_player/UnitTalvero.h"

#include "quiz_player/CheminQCM.h"
#include "quiz_player/QuizEngine.h"
#include "quiz_player/QuizState.h"
#include "quiz_player/Unit3.h"
#include "ui_UnitTalvero.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/TOpenDialog.h"
#include "platform/forms/TStopWatch.h"
#include "platform/forms/Ticks.h"
#include "platform/pictures/Metafile.h"

#include <QDir>
#include <climits>

using namespace platform::forms;

namespace {

// The state a load or a restart ends in: a quiz ready to start, counts at zero.
void QCMPret(TFormQCM &f)
{
    f.Etat->NbBonnes = 0;
    f.Etat->NbErreurs = 0;
    f.ui->EzRgnBtn2->show();
    f.ui->DRLabel7->setText(QStringLiteral("0/0"));
    f.ui->DRLabel1->setText(QStringLiteral("QCM prêt"));
    f.ui->Notebook1->setPageIndex(3);
    f.ui->Image2->show();
    f.ui->ScrollBox1->hide();
    f.ui->Image8->hide();
    f.ui->Image4->hide();
    f.ui->Image5->hide();
    f.ui->DRLabel14->hide();
    // The position is back at 0, where no answer can be corrected.
    f.ui->EzRgnBtn5->hide();
    f.StopWatch1->Reset();
    f.AfficheTemps();
    // The questions' metafile pictures then need not wait for a converter's start-up.
    platform::pictures::prepareMetafileConversion();
}

} // namespace

void TFormQCM::ToolButton10Click()
{
    hideToolBars();
    // Only this one folder is ever made; it fails when it exists or its parent cannot take it.
    if (QDir().mkdir(DossierDesQCM())) {
        ShowMessage(QStringLiteral("L'ensemble du dossier QCM va être créé."));
        if (Form3) {
            Form3->show();
            Form3->raise();
        }
        temporise(3);
        if (Form3)
            Form3->hide();
        ShowMessage(QStringLiteral("Les dossiers QCM sont créés."));
    } else {
        ShowMessage(QStringLiteral("Les dossiers QCM sont prêts."));
    }
    LectureFichier();
}

void TFormQCM::LectureFichier()
{
    // A cancel leaves the name chosen last: that quiz is read again.
    OpenDialog1->Execute();
    Etat->FichierQCM = OpenDialog1->fileName();
    if (Etat->FichierQCM.isEmpty()) {
        ui->DRLabel12->setText(QString());
    } else {
        const engine::CheminQCM chemin = engine::DecomposeChemin(Etat->FichierQCM);
        Etat->DossierQCM = chemin.DossierQCM;
        Etat->DossierDomaine = chemin.DossierDomaine;
        // The box does not notify a text set by the program; a new domain raises its change
        // event here, which brings up the "Paramétrer" prompt.
        if (ui->ComboBox1->currentText() != chemin.Domaine) {
            ui->ComboBox1->setEditText(chemin.Domaine);
            ComboBox1Change();
        }
        Etat->NomFichierQCM = chemin.NomFichierQCM;
        ui->DRLabel12->setText(chemin.Titre);
    }
    ui->Memo1->clear();
    Lecture_des_enregistrements();
    Preparation_des_questions();
    QCMPret(*this);
}

void TFormQCM::ToolButton9Click()
{
    hideToolBars();
    ui->Memo1->clear();
    // From disk again: changes made to the file since the load are taken.
    Lecture_des_enregistrements();
    Preparation_des_questions();
    QCMPret(*this);
}

void TFormQCM::temporise(int n)
{
    const quint32 debut = GetTickCount();
    const qint64 limite = qint64(n) * 1000;
    for (;;) {
        ProcessMessages();
        // Unsigned difference: a wrap of the counter neither ends nor lengthens the wait.
        const quint32 ecoule = GetTickCount() - debut;
        if (qint64(ecoule) >= limite)
            return;
        WaitForMessages(int(qMin<qint64>(limite - ecoule, INT_MAX)));
    }
}

void TFormQCM::Lecture_des_enregistrements()
{
    engine::Lecture_des_enregistrements(*Etat);
}

void TFormQCM::Preparation_des_questions()
{
    // The exam icon, as the actions before this one left it, asks for a random order.
    engine::Preparation_des_questions(*Etat, !ui->Image5->isHidden());
}
