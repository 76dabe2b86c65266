/*
 * Grades the current question and reports the verdict in the feedback window. Tester_les_reponses
 * reads the five check boxes into the quiz state's answer text, and each box's handler calls it to
 * keep that text current. Corrige compares the answer with the record's key and condition. It then
 * updates the good and error counts and the score label, and shows the window with the record's
 * matching text.
 */
#include "quiz_player/UnitTalvero.h"

#include "quiz_player/Grading.h"
#include "quiz_player/QuizState.h"
#include "quiz_player/UnitFenetreMessage.h"
#include "ui_UnitFenetreMessage.h"
#include "ui_UnitTalvero.h"

#include <array>
#include <stdexcept>

namespace {
// Verdict label colours: green for a right answer, red for a wrong one.
const QString clGreen = QStringLiteral("#008000");
const QString clRed = QStringLiteral("#ff0000");
} // namespace

void TFormQCM::Tester_les_reponses()
{
    // Box k fills slot k-1; only a full check counts, so a partly checked box reads as unchecked.
    const std::array<bool, 5> cochees = {
        ui->CheckBox1->checkState() == Qt::Checked, ui->CheckBox2->checkState() == Qt::Checked,
        ui->CheckBox3->checkState() == Qt::Checked, ui->CheckBox4->checkState() == Qt::Checked,
        ui->CheckBox5->checkState() == Qt::Checked,
    };
    Etat->ReponseUtilisateur = engine::TexteMasque(cochees);
}

void TFormQCM::SelectReponse1()
{
    Tester_les_reponses();
}

void TFormQCM::SelectReponse2()
{
    Tester_les_reponses();
}

void TFormQCM::SelecReponse3()
{
    Tester_les_reponses();
}

void TFormQCM::SelectReponse4()
{
    Tester_les_reponses();
}

void TFormQCM::SelectReponse5()
{
    Tester_les_reponses();
}

void TFormQCM::FenetreCorrection()
{
    ui->EzRgnBtn5->hide();
    Corrige();
}

void TFormQCM::Corrige()
{
    engine::QuizState &q = *Etat;
    // A load or a restart can leave the correction button shown with no question current.
    if (q.Compteur < 1 || q.Compteur > q.NbQuestions || q.Compteur > engine::MaxQuestions)
        return;
    // Compteur is the 1-based position and Ordre maps it to a record slot, e.g. position 2 holding
    // 7 grades record 7.
    const int r = q.Ordre[size_t(q.Compteur)];
    // A slot outside 1..MaxQuestions is not graded, so a bad order entry cannot index past the
    // records.
    if (r < 1 || r > engine::MaxQuestions)
        return;
    // Thrown before any count or text changes, so a missing window leaves the state untouched.
    if (!FormFenetreMessage)
        throw std::logic_error("La fenêtre de correction n'existe pas");
    const engine::TEnregistrementQCM &rec = q.Enregistrements[size_t(r)];

    q.CleCourante = engine::ShortString<2>::depuis(engine::TexteClair(rec.CleReponses));
    q.ConditionCourante = engine::ShortString<2>::depuis(engine::TexteClair(rec.Condition));
    // Reads the boxes again so the grade uses their state at this moment.
    Tester_les_reponses();
    const bool juste =
        engine::ReponseJuste(q.ReponseUtilisateur.texte(), q.CleCourante.texte(), q.ConditionCourante.texte());

    auto &fenetre = *FormFenetreMessage->ui;
    if (juste) {
        ++q.NbBonnes;
    } else {
        ++q.NbErreurs;
        // One correction per position keeps the count within the list; should it ever pass
        // it, the count goes on but nothing is written beyond the list.
        if (q.NbErreurs <= engine::MaxQuestions)
            q.Erreurs[size_t(q.NbErreurs)] = r;
    }
    // Good answers over the position, e.g. 3/5 at position 5 with three right.
    ui->DRLabel7->setText(QStringLiteral("%1/%2").arg(q.NbBonnes).arg(q.Compteur));
    fenetre.Memo1->setPlainText(engine::TexteAffiche(juste ? rec.TexteBonneReponse : rec.TexteMauvaiseReponse));
    fenetre.Label1->setFontColor(juste ? clGreen : clRed);
    fenetre.Label1->setText(juste ? QStringLiteral("Bonne réponse !") : QStringLiteral("Non, correction :"));

    // Shown, raised and activated so the verdict comes to the front with focus.
    FormFenetreMessage->show();
    FormFenetreMessage->raise();
    FormFenetreMessage->activateWindow();
}
