// Playing a loaded quiz: the start, the questions one after the other, the summary at the end
// and the correction report.
#include "quiz_player/UnitTalvero.h"

#include "quiz_player/QuizState.h"
#include "quiz_player/Results.h"
#include "quiz_player/ShortString.h"
#include "ui_UnitTalvero.h"

#include "platform/forms/Beep.h"
#include "platform/forms/TStopWatch.h"
#include "platform/pictures/PictureError.h"
#include "platform/pictures/Pictures.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <array>

namespace {

// Adds lines below what the memo holds, one paragraph each, as a memo's line list does.
void ajouteLignes(QPlainTextEdit *memo, const QStringList &lignes)
{
    memo->appendPlainText(lignes.join(QLatin1Char('\n')));
}

QString statutQuestion(const engine::QuizState &q)
{
    return QStringLiteral("Question %1/%2").arg(q.Compteur).arg(q.NbQuestions);
}

std::array<QCheckBox *, 5> casesReponses(Ui::TFormQCM &ui)
{
    return {ui.CheckBox1, ui.CheckBox2, ui.CheckBox3, ui.CheckBox4, ui.CheckBox5};
}

// The end of a run: the answer area emptied, then the summary and its report button.
void finDuQCM(TFormQCM &f)
{
    Ui::TFormQCM &ui = *f.ui;
    for (QPlainTextEdit *memo : {ui.Memo1, ui.Memo2, ui.Memo3, ui.Memo4, ui.Memo5, ui.Memo6})
        memo->clear();
    f.Etat->ReponseUtilisateur = {};
    const auto cases = casesReponses(ui);
    for (QCheckBox *c : cases)
        c->setChecked(false);
    for (QCheckBox *c : cases)
        c->hide();
    ui.DRLabel1->setText(QStringLiteral("QCM terminé !"));
    f.Affiche_Bilan();
    ui.EzRgnBtn15->show();
    ui.EzRgnBtn3->hide();
}

} // namespace

void TFormQCM::Commencer()
{
    ui->EzRgnBtn2->hide();
    ui->EzRgnBtn3->show();
    ui->EzRgnBtn5->hide();
    Suivant();
}

void TFormQCM::Question_Suivante()
{
    Suivant();
}

// The previous-question button is never shown.
void TFormQCM::Precedente() {}

void TFormQCM::Suivant()
{
    engine::QuizState &q = *Etat;
    if (q.Compteur < 1) {
        // A quiz without questions has no position to show: it ends at once.
        if (q.NbQuestions <= 0) {
            finDuQCM(*this);
            return;
        }
        ui->Image3->show();
        ui->Label9->show();
        ui->Label10->show();
        StartTimer();
        q.NbBonnes = 0;
        q.Compteur = 1;
        ui->DRLabel1->setText(statutQuestion(q));
        Affiche(q.Compteur);
        ui->EzRgnBtn3->hide();
        ui->EzRgnBtn5->show();
        return;
    }

    ui->EzRgnBtn5->show();
    ++q.Compteur;
    if (q.Compteur <= q.NbQuestions) {
        ui->DRLabel1->setText(statutQuestion(q));
        Affiche(q.Compteur);
        ui->EzRgnBtn3->hide();
    } else {
        --q.Compteur;
        finDuQCM(*this);
    }
}

void TFormQCM::Affiche(int k)
{
    const engine::QuizState &q = *Etat;
    if (k < 1 || k > engine::MaxQuestions)
        return;
    const int r = q.Ordre[size_t(k)];
    if (r < 1 || r > engine::MaxQuestions)
        return;
    const engine::TEnregistrementQCM &rec = q.Enregistrements[size_t(r)];

    const QString nomImage = engine::TexteAffiche(rec.NomImage);
    if (nomImage.isEmpty()) {
        ui->Image2->show();
        ui->ScrollBox1->hide();
        ui->Image8->hide();
    } else {
        ui->ScrollBox1->show();
        ui->Image8->show();
        ui->Image2->hide();
        // A picture that cannot be shown is no reason to stop the quiz: the last one stays.
        try {
            ui->Image8->setImage(platform::pictures::loadPicture(
                platform::pictures::resolvePictureName(q.DossierQCM, nomImage)));
        } catch (const platform::pictures::PictureError &) {
            platform::forms::MessageBeep();
        }
    }

    ui->Memo1->setPlainText(engine::TexteAffiche(rec.Question));

    const auto cases = casesReponses(*ui);
    const std::array<QPlainTextEdit *, 5> memos{ui->Memo2, ui->Memo3, ui->Memo4, ui->Memo5, ui->Memo6};
    for (int p = 1; p <= 5; ++p) {
        const QString texte = engine::TexteAffiche(rec.Proposition(p));
        QCheckBox *c = cases[size_t(p - 1)];
        QPlainTextEdit *memo = memos[size_t(p - 1)];
        c->setChecked(false);
        if (texte.isEmpty()) {
            c->hide();
            memo->clear();
        } else {
            c->show();
            memo->setPlainText(texte);
        }
    }
}

void TFormQCM::Affiche_Bilan()
{
    engine::QuizState &q = *Etat;
    StopTimer();
    ui->Notebook1->setPageIndex(2);

    // The title of the summary is the one the last load showed.
    q.TitreQCM = ui->DRLabel12->text();
    if (q.NbQuestions > 0) {
        const int p = engine::PourcentageReussite(q.NbQuestions, q.NbErreurs);
        if (engine::Reussite(p)) {
            ui->Image4->hide();
            ui->Image5->show();
        } else {
            ui->Image5->hide();
            ui->Image4->show();
        }
        ui->DRLabel14->show();
        ui->DRLabel14->setText(engine::TexteVerdict(p));
    }
    ui->Memo7->clear();
    ajouteLignes(ui->Memo7, engine::LignesBilan(q));

    ui->EzRgnBtn5->hide();
    ui->EzRgnBtn3->hide();
}

void TFormQCM::EzRgnBtn15Click()
{
    ui->Notebook1->setPageIndex(2);
    ajouteLignes(ui->Memo7, engine::LignesCorrection(*Etat));
    ui->EzRgnBtn15->hide();
    ui->EzRgnBtn5->hide();
    ui->EzRgnBtn3->hide();
}
