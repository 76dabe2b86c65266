// Playing a quiz in the quiz window: start, questions, the end with its summary, the report,
// and the question pictures. The quiz is made ready by the restart of a file named as a load
// names it; answers go through the grading and the feedback window.
#include "quiz_player/Grading.h"
#include "quiz_player/QuizState.h"
#include "quiz_player/UnitFenetreMessage.h"
#include "quiz_player/UnitTalvero.h"
#include "tools/quizwriter/QuizWriter.h"
#include "MetafileWriter.h"

#include "platform/forms/Beep.h"
#include "platform/forms/Clock.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/TDRLabel.h"
#include "platform/forms/TEzRgnBtn.h"
#include "platform/forms/TImage.h"
#include "platform/forms/TLabel.h"
#include "platform/forms/TNotebook.h"
#include "platform/forms/TStopWatch.h"

#include <QCheckBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace platform::forms;
using quizwriter::Question;

namespace {

// A line of 66 dashes, the separator the summary and report put between their sections; the
// expected texts are built from it.
const QString kSep(66, QLatin1Char('-'));

// A clock whose time the test sets by hand. init() gives it to the form's stop watch, so elapsed
// times come out in exact seconds.
class HorlogeDeTest : public Clock {
public:
    // Milliseconds returned as they are. Tests move time forward by adding to this value, e.g.
    // adding 65000 shows "00:01:05".
    qint64 maintenant = 1000;
    qint64 milliseconds() const override { return maintenant; }
};

// One question per text, two propositions, the first one right.
QList<Question> questions(int n, const QString &prefixe = QStringLiteral("Question"))
{
    // The texts are "<prefix> k" with k counted from 1, so a test can tell which record is shown:
    // questions(3) gives "Question 1" to "Question 3".
    QList<Question> liste;
    for (int i = 1; i <= n; ++i)
        liste << Question{QStringLiteral("%1 %2").arg(prefixe).arg(i), {QStringLiteral("oui"), QStringLiteral("non")},
                          QStringLiteral("1"), QStringLiteral("OU")};
    return liste;
}

QImage imageUnie(int w, int h, QColor couleur)
{
    // A single-colour picture. Tests only check its size after the form loads it, and the colour
    // tells one file from another.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

} // namespace

// Each test gets a new temporary folder, a new quiz form and feedback window, and hooks that count
// beeps and collect box texts. cleanup() fails any test during which a box was shown.
class TestPlaying : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dossier;
    // The quiz window under test, rebuilt in init() and destroyed in cleanup().
    std::unique_ptr<TFormQCM> f;
    // The feedback window a correction opens; tests close it by clicking its own close button.
    std::unique_ptr<TFormFenetreMessage> retour;
    // Given to the form's stop watch in init(); moving its time and then calling TimerTimer or
    // AfficheTemps drives the time display.
    HorlogeDeTest horloge;
    // Beeps counted through the beep hook; each failed picture load in the pictures tests adds
    // one.
    int bips = 0;
    // Texts of every message or error box; it must stay empty, so a test passes only if no box
    // appears.
    QStringList boites;

    // Finds a child of the form by object name. qFatal stops the whole run when the name is
    // missing, instead of the test going on with a null pointer.
    template <class T = QWidget>
    T *w(const char *nom)
    {
        T *c = f->findChild<T *>(QLatin1String(nom));
        if (!c)
            qFatal("no component %s", nom);
        return c;
    }
    // isHidden tells whether the widget itself is hidden. A widget on a notebook page that is not
    // current still counts as shown.
    bool montre(const char *nom) { return !w(nom)->isHidden(); }
    QString texte(const char *nom) { return w<TDRLabel>(nom)->text(); }
    QString memo(const char *nom) { return w<QPlainTextEdit>(nom)->toPlainText(); }
    // A real mouse click, so the button's own click handling runs just as it does for the user.
    void clic(const char *nom) { QTest::mouseClick(w(nom), Qt::LeftButton); }

    // The buttons of the quiz flow that the user sees, in this order (the report button lies
    // on a notebook page and shows only with it).
    QStringList boutons()
    {
        // isVisibleTo(f) also takes hidden parents between the button and the form into account.
        // The list keeps the fixed order, because tests compare it as an ordered QStringList.
        QStringList b;
        for (const char *nom : {"EzRgnBtn2", "EzRgnBtn3", "EzRgnBtn4", "EzRgnBtn5", "EzRgnBtn15"})
            if (w(nom)->isVisibleTo(f.get()))
                b << QLatin1String(nom);
        return b;
    }
    QList<bool> casesMontrees()
    {
        QList<bool> l;
        // One flag per box, CheckBox1 to CheckBox5, matching propositions 1 to 5.
        for (const char *nom : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"})
            l << montre(nom);
        return l;
    }
    QList<bool> casesCochees()
    {
        QList<bool> l;
        for (const char *nom : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"})
            l << w<QCheckBox>(nom)->isChecked();
        return l;
    }
    QStringList propositions()
    {
        // Memo2 to Memo6 hold propositions 1 to 5; an unused row reads as an empty string.
        return {memo("Memo2"), memo("Memo3"), memo("Memo4"), memo("Memo5"), memo("Memo6")};
    }

    QString ecrireQuiz(const QList<Question> &liste, const QString &relatif = QStringLiteral("Histoire/Quiz1.qcm"))
    {
        // With the default path the quiz title becomes "Quiz1". Pictures named by questions are
        // written into the same "Histoire" folder, because pret() makes it the quiz folder.
        const QString chemin = dossier->filePath(relatif);
        quizwriter::ecrireFichier(chemin, quizwriter::fichierQCM(liste));
        return chemin;
    }
    void ecrireOctets(const QString &relatif, const QByteArray &octets)
    {
        quizwriter::ecrireFichier(dossier->filePath(relatif), octets);
    }
    void ecrireImage(const QString &relatif, const QImage &image, const char *format)
    {
        QByteArray octets;
        QBuffer tampon(&octets);
        // The image is encoded in memory in the given format and then written, so the content
        // follows the format whatever the file name says, e.g. "schema" has no extension but holds
        // a BMP.
        tampon.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&tampon, format));
        ecrireOctets(relatif, octets);
    }

    // The ready state, as a load of `chemin` leaves it: the names a load derives, then the
    // restart of that file.
    void pret(const QString &chemin)
    {
        // A load is imitated by hand: the file and folder fields, the title label, and then the
        // restart, which reads the file.
        engine::QuizState &q = *f->Etat;
        q.FichierQCM = chemin;
        // The folder keeps a trailing '/', e.g. "<tmp>/Histoire/".
        q.DossierQCM = QFileInfo(chemin).absolutePath() + QLatin1Char('/');
        // chopped(4) drops ".qcm": "Les animaux.qcm" gives "Les animaux", which summaryAndReport
        // then finds in TitreQCM and in the summary's first line.
        w<TDRLabel>("DRLabel12")->setText(QFileInfo(chemin).fileName().chopped(4));
        // The restart reads the file and sets NbQuestions. For a file that cannot be opened it
        // leaves 0 and shows no box, as quizWithoutQuestions checks.
        f->ToolButton9Click();
    }

    // The question shown is answered (its right propositions ticked, or nothing), corrected,
    // and the feedback window closed by its close button.
    void repondre(bool juste)
    {
        const engine::QuizState &q = *f->Etat;
        // Ordre maps the current position Compteur, counted from 1, to the index of the record
        // shown there.
        const auto &rec = q.Enregistrements[size_t(q.Ordre[size_t(q.Compteur)])];
        // A wrong answer ticks nothing. The right proposition numbers count from 1, which is why
        // box k is matched against ++k below.
        const QList<int> justes = juste ? engine::PropositionsJustes(engine::TexteClair(rec.CleReponses)) : QList<int>{};
        int k = 0;
        for (const char *nom : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"})
            w<QCheckBox>(nom)->setChecked(justes.contains(++k));
        // EzRgnBtn5 corrects the answer. The feedback window must open, and its EzRgnBtn1 must
        // close it before the next step.
        clic("EzRgnBtn5");
        QVERIFY(retour->isVisible());
        QTest::mouseClick(retour->findChild<QWidget *>(QStringLiteral("EzRgnBtn1")), Qt::LeftButton);
        QVERIFY(!retour->isVisible());
    }

    // Plays the whole quiz from the start button; `faux` lists the positions answered wrongly.
    void jouer(const QSet<int> &faux = {})
    {
        // The start button shows position 1. Each position is then answered and followed by the
        // next-question click, and the click after the last position ends the run. For example,
        // jouer({1}) on two questions leaves NbBonnes at 1.
        clic("EzRgnBtn2");
        const int n = f->Etat->NbQuestions;
        for (int k = 1; k <= n; ++k) {
            repondre(!faux.contains(k));
            clic("EzRgnBtn3");
        }
    }

private slots:
    void init()
    {
        // Each test gets its own folder, so the files of one test never reach another.
        dossier = std::make_unique<QTemporaryDir>();
        QVERIFY(dossier->isValid());
        bips = 0;
        boites.clear();
        // The hooks are set before the form is built, so a beep or a box raised while it is
        // created is also caught.
        setBeepHook([this] { ++bips; });
        setBoxHook([this](BoxKind, const QString &, const QString &t) { boites << t; });
        f = std::make_unique<TFormQCM>();
        retour = std::make_unique<TFormFenetreMessage>();
        // The clock is set before show(), so the stop watch never runs on any other clock.
        f->StopWatch1->setClock(horloge);
        f->show();
        // Waits until the window is on screen, so the clicks and grabs that follow reach a shown
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    }

    void cleanup()
    {
        // The windows go before the hooks are reset; the collected box texts are then reported,
        // joined with '|', if there are any.
        retour.reset();
        f.reset();
        setBeepHook({});
        setBoxHook({});
        QVERIFY2(boites.isEmpty(), qPrintable(boites.join('|')));
    }

    void startShowsTheFirstQuestionAndTheClock()
    {
        QList<Question> liste = questions(3);
        liste[0].propositions = {QStringLiteral("Paris"), QStringLiteral("Lyon"), QStringLiteral("Nantes")};
        pret(ecrireQuiz(liste));
        // Start must put this count back to 0.
        f->Etat->NbBonnes = 7; // left over from an earlier run
        for (const char *nom : {"Image3", "Label9", "Label10"})
            QVERIFY(!montre(nom));
        // Before the start only the start button is offered, and the clock widgets are hidden.
        QCOMPARE(boutons(), QStringList{"EzRgnBtn2"});

        clic("EzRgnBtn2");
        QCOMPARE(texte("DRLabel1"), QStringLiteral("Question 1/3"));
        QCOMPARE(boutons(), QStringList{"EzRgnBtn5"});
        for (const char *nom : {"Image3", "Label9", "Label10"})
            QVERIFY(montre(nom));
        QVERIFY(f->Timer->isActive());
        QVERIFY(f->StopWatch1->running());
        QCOMPARE(f->Etat->Compteur, 1);
        QCOMPARE(f->Etat->NbBonnes, 0);
        QCOMPARE(memo("Memo1"), QStringLiteral("Question 1"));
        QCOMPARE(propositions(), QStringList({"Paris", "Lyon", "Nantes", "", ""}));
        QCOMPARE(casesMontrees(), QList<bool>({true, true, true, false, false}));
        // Page 3 is shown during questions; the end of the run turns to page 2, which holds the
        // summary.
        QCOMPARE(w<TNotebook>("Notebook1")->pageIndex(), 3);

        // 65000 ms after the start reads "00:01:05". TimerTimer is called directly instead of
        // waiting for the timer to fire.
        horloge.maintenant += 65000;
        f->TimerTimer();
        QCOMPARE(w<TLabel>("Label9")->text(), QStringLiteral("00:01:05"));
    }

    void walkToTheEnd_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("one question") << 1;
        QTest::newRow("three questions") << 3;
        QTest::newRow("twelve questions") << 12;
    }
    void walkToTheEnd()
    {
        QFETCH(int, n);
        pret(ecrireQuiz(questions(n)));
        clic("EzRgnBtn2");
        for (int k = 1; k <= n; ++k) {
            QCOMPARE(texte("DRLabel1"), QStringLiteral("Question %1/%2").arg(k).arg(n));
            QCOMPARE(memo("Memo1"), QStringLiteral("Question %1").arg(k));
            QCOMPARE(boutons(), QStringList{"EzRgnBtn5"});
            w<QCheckBox>("CheckBox2")->setChecked(true);
            // Odd positions are answered right, so after k answers (k+1)/2 are right: at k=3 the
            // label reads "2/3".
            repondre(k % 2 == 1);
            QCOMPARE(texte("DRLabel7"), QStringLiteral("%1/%2").arg((k + 1) / 2).arg(k));
            // Feedback closed: the status stays, only the next-question button is offered.
            QCOMPARE(texte("DRLabel1"), QStringLiteral("Question %1/%2").arg(k).arg(n));
            QCOMPARE(boutons(), QStringList{"EzRgnBtn3"});
            // One second per question makes the final time n seconds: with n=12 the label reads
            // "00:00:12".
            horloge.maintenant += 1000;
            clic("EzRgnBtn3");
        }

        QCOMPARE(texte("DRLabel1"), QStringLiteral("QCM terminé !"));
        QCOMPARE(boutons(), QStringList{"EzRgnBtn15"});
        QCOMPARE(f->Etat->Compteur, n);
        QCOMPARE(w<TNotebook>("Notebook1")->pageIndex(), 2);
        for (const char *nom : {"Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6"})
            QVERIFY2(memo(nom).isEmpty(), nom);
        QCOMPARE(casesMontrees(), QList<bool>(5, false));
        QCOMPARE(casesCochees(), QList<bool>(5, false));
        QCOMPARE(memo("Memo7").split('\n').at(3), QStringLiteral("Ce QCM comporte %1 questions. ").arg(n));
        QVERIFY(montre("DRLabel14"));

        // The clock is stopped at the final time and stays there.
        QVERIFY(!f->StopWatch1->running());
        QVERIFY(!f->Timer->isActive());
        QVERIFY(montre("Image3"));
        // The seconds are padded to two digits: n=1 gives "00:00:01".
        const QString finale = QStringLiteral("00:00:%1").arg(n, 2, 10, QLatin1Char('0'));
        QCOMPARE(w<TLabel>("Label9")->text(), finale);
        // Five more seconds and a redisplay leave the label unchanged, showing the stop watch no
        // longer counts.
        horloge.maintenant += 5000;
        f->AfficheTemps();
        QCOMPARE(w<TLabel>("Label9")->text(), finale);
    }

    // Each proposition keeps its row; a box ticked at one question is unticked at the next.
    void propositionRows_data()
    {
        QTest::addColumn<QStringList>("textes");
        QTest::addColumn<QList<bool>>("montrees");
        QTest::newRow("all five") << QStringList{"a", "b", "c", "d", "e"} << QList<bool>(5, true);
        QTest::newRow("second empty, third not")
            << QStringList{"a", "", "c"} << QList<bool>{true, false, true, false, false};
        QTest::newRow("only the last") << QStringList{"", "", "", "", "e"} << QList<bool>{false, false, false, false, true};
        QTest::newRow("none") << QStringList{} << QList<bool>(5, false);
    }
    void propositionRows()
    {
        QFETCH(QStringList, textes);
        QFETCH(QList<bool>, montrees);
        QList<Question> liste = questions(2);
        // The first question fills all five rows, so every box is shown and can be ticked before
        // the second question shows its own rows.
        liste[0].propositions = {"1", "2", "3", "4", "5"};
        liste[1].propositions = textes;
        pret(ecrireQuiz(liste));
        clic("EzRgnBtn2");
        for (const char *nom : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"})
            w<QCheckBox>(nom)->setChecked(true);
        // repondre sets every box again, ticking only the right ones, so at least box 1 is still
        // ticked when the next question comes.
        repondre(true);
        clic("EzRgnBtn3");

        QCOMPARE(casesMontrees(), montrees);
        QCOMPARE(casesCochees(), QList<bool>(5, false));
        // The expected rows are padded with empty strings up to five, as propositions() always
        // returns five.
        QStringList attendus = textes;
        while (attendus.size() < 5)
            attendus << QString();
        QCOMPARE(propositions(), attendus);
        QCOMPARE(boutons(), QStringList{"EzRgnBtn5"});
    }

    // In a random order every position takes its texts from the record the order names, and
    // the report names records, in the order in which they were corrected.
    void randomOrder()
    {
        QList<Question> liste = questions(6, QStringLiteral("Enregistrement"));
        for (int r = 0; r < liste.size(); ++r)
            liste[r].propositions = {QStringLiteral("p%1").arg(r + 1)};
        // Image5 is shown before the restart so that the restart shuffles the order.
        w("Image5")->show(); // an exam validation asks for a random order
        pret(ecrireQuiz(liste));
        const engine::QuizState &q = *f->Etat;
        bool melange = false;
        // melange turns true as soon as some position k names a record other than k.
        for (int k = 1; k <= 6; ++k)
            melange = melange || q.Ordre[size_t(k)] != k;
        QVERIFY(melange);

        clic("EzRgnBtn2");
        for (int k = 1; k <= 6; ++k) {
            const int r = q.Ordre[size_t(k)];
            QCOMPARE(texte("DRLabel1"), QStringLiteral("Question %1/6").arg(k));
            QCOMPARE(memo("Memo1"), QStringLiteral("Enregistrement %1").arg(r));
            QCOMPARE(memo("Memo2"), QStringLiteral("p%1").arg(r));
            // Positions 3 and 5 are answered wrongly, so the report must name records Ordre[3] and
            // Ordre[5], in that order, not the positions.
            repondre(k != 3 && k != 5);
            clic("EzRgnBtn3");
        }
        clic("EzRgnBtn15");
        QStringList numeros;
        for (const QString &ligne : memo("Memo7").split('\n'))
            if (ligne.startsWith(QStringLiteral("Question N° ")))
                numeros << ligne;
        QCOMPARE(numeros, QStringList({QStringLiteral("Question N° %1").arg(q.Ordre[3]),
                                       QStringLiteral("Question N° %1").arg(q.Ordre[5])}));
    }

    void verdict_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("erreurs");
        QTest::addColumn<int>("pourcentage");
        QTest::addColumn<bool>("succes");
        // The rows show 70 % and 70.37 % (19 of 27) failing while 71.4 % (5 of 7) succeeds. Halves
        // go to the even number: 62.5 gives 62 and 87.5 gives 88.
        QTest::newRow("10 and 3: 70 is a failure") << 10 << 3 << 70 << false;
        QTest::newRow("8 and 3: 62") << 8 << 3 << 62 << false;
        QTest::newRow("8 and 1: 88") << 8 << 1 << 88 << true;
        QTest::newRow("40 and 11: 72") << 40 << 11 << 72 << true;
        QTest::newRow("27 and 8: 70") << 27 << 8 << 70 << false;
        QTest::newRow("7 and 2: 71") << 7 << 2 << 71 << true;
        QTest::newRow("no wrong answer: 100") << 5 << 0 << 100 << true;
    }
    void verdict()
    {
        QFETCH(int, n);
        QFETCH(int, erreurs);
        QFETCH(int, pourcentage);
        QFETCH(bool, succes);
        pret(ecrireQuiz(questions(n)));
        // The icon of the other verdict is up from an earlier run; the verdict takes it down.
        w(succes ? "Image4" : "Image5")->show();
        QSet<int> faux;
        // Positions 1 to erreurs are the wrong ones; the rest are right.
        for (int k = 1; k <= erreurs; ++k)
            faux << k;
        jouer(faux);

        QCOMPARE(montre("Image5"), succes);
        QCOMPARE(montre("Image4"), !succes);
        QVERIFY(montre("DRLabel14"));
        QCOMPARE(texte("DRLabel14"), succes ? QStringLiteral("Ce QCM est terminé avec succès.")
                                            : QStringLiteral("Reportez-vous à la correction : cliquez sur BILAN."));
        const QStringList lignes = memo("Memo7").split('\n');
        QCOMPARE(lignes.size(), 11);
        QCOMPARE(lignes[6], QStringLiteral("correctement à %1 questions.").arg(erreurs));
        QCOMPARE(lignes[10], QStringLiteral("est donc de %1 %.").arg(pourcentage));
    }

    // Started without a question, the run ends at once: no position is ever shown.
    void quizWithoutQuestions_data()
    {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QStringList>("boutonsApres");
        QTest::newRow("start button") << "EzRgnBtn2" << QStringList{"EzRgnBtn15"};
        // Only the start button takes itself away.
        QTest::newRow("next-question button") << "EzRgnBtn3" << QStringList{"EzRgnBtn2", "EzRgnBtn15"};
    }
    void quizWithoutQuestions()
    {
        QFETCH(QString, bouton);
        QFETCH(QStringList, boutonsApres);
        // The file is never written, so the restart leaves no question.
        pret(dossier->filePath(QStringLiteral("Histoire/absent.qcm"))); // a file that cannot be opened
        QCOMPARE(f->Etat->NbQuestions, 0);
        w("Image4")->show(); // a training validation's icon
        // The next-question button is shown only for the row that clicks it.
        w("EzRgnBtn3")->setVisible(bouton == QLatin1String("EzRgnBtn3"));
        const QString memoAvant = memo("Memo7");

        clic(qPrintable(bouton));
        QCOMPARE(texte("DRLabel1"), QStringLiteral("QCM terminé !"));
        // The summary is replaced by the "no quiz" text and a separator.
        QCOMPARE(memo("Memo7"), QStringLiteral("Pas de QCM !! \n\n") + kSep);
        QVERIFY(memo("Memo7") != memoAvant);
        QCOMPARE(f->Etat->Compteur, 0);
        QCOMPARE(w<TNotebook>("Notebook1")->pageIndex(), 2);
        // The icons and the verdict line stay as they were; no clock for a run without questions.
        QVERIFY(montre("Image4"));
        QVERIFY(!montre("Image5"));
        QVERIFY(!montre("DRLabel14"));
        QVERIFY(!montre("Image3"));
        // With the start button, it hides itself and only the report button remains. With the
        // next-question button, the start button stays as well.
        QCOMPARE(boutons(), boutonsApres);

        clic("EzRgnBtn15");
        // The report of a run without questions holds only its heading between separators, with no
        // question entries.
        QCOMPARE(memo("Memo7"),
                 QStringLiteral("Pas de QCM !! \n\n") + kSep + '\n' + kSep + "\nCorrection des questions \n" + kSep + '\n');
    }

    // The summary, then the report below it, word for word, with its skipped record.
    void summaryAndReport()
    {
        // Record 1 has no text and is left out of the report although it is answered wrongly.
        // Record 5 is answered right and does not appear. Records 2 to 4 show how the condition is
        // worded.
        const QList<Question> liste{
            {QString(), {QStringLiteral("rien")}, QStringLiteral("1"), QStringLiteral("ET")},
            {QStringLiteral("Où vit le bœuf ?"),
             {QStringLiteral("Dans l'étable"), QStringLiteral("Au pré"), QStringLiteral("À la ferme"),
              QStringLiteral("Chez l'éleveur"), QStringLiteral("Dans le champ")},
             QStringLiteral("31"), QStringLiteral("ET")},
            {QStringLiteral("Combien font 2 + 2 ?"),
             {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("quatre"), QStringLiteral("22")},
             QStringLiteral("5"), QStringLiteral("et")},
            {QStringLiteral("Sans bonne réponse"), {QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("0"),
             QString()},
            {QStringLiteral("Juste"), {QStringLiteral("a")}, QStringLiteral("1"), QStringLiteral("OU")},
        };
        pret(ecrireQuiz(liste, QStringLiteral("Zoologie/Les animaux.qcm")));
        // Only record 5 is right: 1 of 5 gives 20 %.
        jouer({1, 2, 3, 4});
        const QString bilan = QStringLiteral("Résultats du QCM : Les animaux\n"
                                             "\n") +
                              kSep +
                              "\n"
                              "Ce QCM comporte 5 questions. \n"
                              "\n"
                              "Vous n'avez pas répondu \n"
                              "correctement à 4 questions.\n" +
                              kSep +
                              "\n"
                              "\n"
                              "Votre pourcentage de réussite\n"
                              "est donc de 20 %.";
        QCOMPARE(memo("Memo7"), bilan);
        QCOMPARE(f->Etat->TitreQCM, QStringLiteral("Les animaux"));

        // The report click must turn the notebook back to page 2 from this settings page.
        w<TNotebook>("Notebook1")->setPageIndex(0); // a settings page opened meanwhile
        clic("EzRgnBtn15");
        // Right propositions are listed from the highest number down. Only the exact condition
        // "ET" gets the wording that all right propositions must be ticked; "et" and an empty
        // condition get the "at least one" wording.
        const QString rapport = '\n' + kSep + "\nCorrection des questions \n" + kSep + "\n\n" +
                                "Question N° 2\n" + kSep +
                                "\n\n"
                                "Question :Où vit le bœuf ?\n\n"
                                "Bonne(s) réponse(s) :\n"
                                "Proposition 5 :Dans le champ\n"
                                "Proposition 4 :Chez l'éleveur\n"
                                "Proposition 3 :À la ferme\n"
                                "Proposition 2 :Au pré\n"
                                "Proposition 1 :Dans l'étable\n\n"
                                "Condition de validité : ET\n"
                                "Toutes les bonnes propositions doivent être sélectionnées.\n\n" +
                                kSep + "\nQuestion N° 3\n" + kSep +
                                "\n\n"
                                "Question :Combien font 2 + 2 ?\n\n"
                                "Bonne(s) réponse(s) :\n"
                                "Proposition 3 :quatre\n"
                                "Proposition 1 :4\n\n"
                                "Condition de validité : et\n"
                                "Au moins une des bonne propositions doit être sélectionnée.\n\n" +
                                kSep + "\nQuestion N° 4\n" + kSep +
                                "\n\n"
                                "Question :Sans bonne réponse\n\n"
                                "Bonne(s) réponse(s) :\n\n"
                                "Condition de validité : \n"
                                "Au moins une des bonne propositions doit être sélectionnée.\n\n" +
                                kSep;
        QCOMPARE(memo("Memo7"), bilan + rapport);
        QCOMPARE(w<TNotebook>("Notebook1")->pageIndex(), 2);
        // Once the report is shown, no button of the quiz flow is offered.
        QCOMPARE(boutons(), QStringList{});
        QCOMPARE(texte("DRLabel1"), QStringLiteral("QCM terminé !"));
    }

    // A restart after the end: the next start is a fresh run.
    void restartAfterTheEnd()
    {
        const QString chemin = ecrireQuiz(questions(2));
        pret(chemin);
        jouer({1});
        QVERIFY(!f->Timer->isActive());
        QCOMPARE(f->Etat->NbBonnes, 1);

        pret(chemin);
        // The restart alone sets the time display back to zero, before any start.
        QCOMPARE(w<TLabel>("Label9")->text(), QStringLiteral("00:00:00"));
        clic("EzRgnBtn2");
        QCOMPARE(texte("DRLabel1"), QStringLiteral("Question 1/2"));
        QCOMPARE(f->Etat->NbBonnes, 0);
        QVERIFY(f->Timer->isActive());
        QVERIFY(f->StopWatch1->running());
        // Three seconds after the new start read "00:00:03", so the stop watch started again from
        // zero.
        horloge.maintenant += 3000;
        f->AfficheTemps();
        QCOMPARE(w<TLabel>("Label9")->text(), QStringLiteral("00:00:03"));
        // The summary of the earlier run stays on its page until the next one.
        QVERIFY(memo("Memo7").startsWith(QStringLiteral("Résultats du QCM : Quiz1")));
    }

    // Run to its end twice: each end offers the report, and the second report follows the second
    // summary, not the first run's texts.
    void quizRunToItsEndTwice()
    {
        const QString chemin = ecrireQuiz(questions(3));
        pret(chemin);
        jouer({1});
        QCOMPARE(boutons(), QStringList{"EzRgnBtn15"});
        clic("EzRgnBtn15");
        QCOMPARE(boutons(), QStringList{});
        QVERIFY(memo("Memo7").contains(QStringLiteral("Question N° 1")));

        pret(chemin);
        jouer({2, 3});
        QCOMPARE(texte("DRLabel1"), QStringLiteral("QCM terminé !"));
        QCOMPARE(boutons(), QStringList{"EzRgnBtn15"});
        const QString resume = memo("Memo7");
        QVERIFY2(resume.contains(QStringLiteral("correctement à 2 questions.")), qPrintable(resume));
        QVERIFY2(!resume.contains(QStringLiteral("Correction des questions")), qPrintable(resume));

        clic("EzRgnBtn15");
        QCOMPARE(boutons(), QStringList{});
        const QString tout = memo("Memo7");
        // The second report is appended right after the second summary and starts with its own
        // separator and heading.
        QVERIFY(tout.startsWith(resume + '\n' + kSep + "\nCorrection des questions \n"));
        const QString rapport = tout.mid(resume.size());
        // The heading appears once, and only positions 2 and 3, the ones answered wrongly in the
        // second run, are listed.
        QCOMPARE(rapport.count(QStringLiteral("Correction des questions")), 1);
        QVERIFY(!rapport.contains(QStringLiteral("Question N° 1\n")));
        QVERIFY(rapport.contains(QStringLiteral("Question N° 2\n")));
        QVERIFY(rapport.contains(QStringLiteral("Question N° 3\n")));
    }

    // The next question never turns the notebook: a settings page opened during a question stays.
    void nextQuestionLeavesASettingsPage_data()
    {
        QTest::addColumn<QString>("ouvre");
        QTest::addColumn<int>("page");
        QTest::newRow("Examen") << "ToolButton5" << 0;
        QTest::newRow("Entrainement") << "ToolButton6" << 1;
    }
    void nextQuestionLeavesASettingsPage()
    {
        QFETCH(QString, ouvre);
        QFETCH(int, page);
        pret(ecrireQuiz(questions(3)));
        clic("EzRgnBtn2");
        repondre(true);
        // The settings buttons are invoked by name, e.g. "ToolButton5Click", as Qt meta-methods on
        // the form.
        QVERIFY(QMetaObject::invokeMethod(f.get(), QString(ouvre + "Click").toLatin1()));
        QCOMPARE(w<TNotebook>("Notebook1")->pageIndex(), page);
        clic("EzRgnBtn3");
        QCOMPARE(texte("DRLabel1"), QStringLiteral("Question 2/3"));
        QCOMPARE(memo("Memo1"), QStringLiteral("Question 2"));
        QCOMPARE(w<TNotebook>("Notebook1")->pageIndex(), page);
    }

    // The feedback window, dragged away and closed, comes back where it was left.
    void feedbackComesBackWhereItWasLeft()
    {
        pret(ecrireQuiz(questions(3)));
        clic("EzRgnBtn2");
        clic("EzRgnBtn5");
        QVERIFY(QTest::qWaitForWindowExposed(retour.get()));
        const QPoint place = retour->pos();
        // The first opening places the feedback window at (1, 180).
        QCOMPARE(place, QPoint(1, 180));
        QWidget *image = retour->findChild<QWidget *>(QStringLiteral("Image1"));
        const QPoint prise(200, 10), pas(150, 60);
        // Dragging the window's picture with the left button moves the whole window by the drag
        // distance. QTRY_COMPARE waits until the move has happened.
        QTest::mousePress(image, Qt::LeftButton, {}, prise);
        QTest::mouseMove(image, prise + pas);
        QTest::mouseRelease(image, Qt::LeftButton, {}, prise + pas);
        QTRY_COMPARE(retour->pos(), place + pas);
        QTest::mouseClick(retour->findChild<QWidget *>(QStringLiteral("EzRgnBtn1")), Qt::LeftButton);
        QVERIFY(!retour->isVisible());

        clic("EzRgnBtn3");
        clic("EzRgnBtn5");
        QVERIFY(retour->isVisible());
        // When the next question opens the window again, it keeps the place where it was left.
        QCOMPARE(retour->pos(), place + pas);
    }

    // The next-question button left shown in the ready state starts at question 1; the start
    // button, still shown, then moves on without a correction.
    void nextQuestionInTheReadyState()
    {
        pret(ecrireQuiz(questions(3)));
        // The next-question button is made visible by hand, so it can be clicked while the quiz is
        // still in the ready state.
        w("EzRgnBtn3")->show(); // a feedback window closed after the load
        clic("EzRgnBtn3");
        QCOMPARE(texte("DRLabel1"), QStringLiteral("Question 1/3"));
        QCOMPARE(memo("Memo1"), QStringLiteral("Question 1"));
        // The start button is still offered next to the correction button, and the stop watch is
        // already running.
        QCOMPARE(boutons(), QStringList({"EzRgnBtn2", "EzRgnBtn5"}));
        QVERIFY(f->StopWatch1->running());

        clic("EzRgnBtn2");
        QCOMPARE(texte("DRLabel1"), QStringLiteral("Question 2/3"));
        QCOMPARE(memo("Memo1"), QStringLiteral("Question 2"));
        QCOMPARE(boutons(), QStringList{"EzRgnBtn5"});
        // The start button moves on to position 2 without any correction taking place.
        QCOMPARE(f->Etat->Compteur, 2);
    }

    // The picture of the second question, after a first question whose picture loaded.
    void pictures_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("bipsAttendus");
        QTest::addColumn<QSize>("taille"); // of the picture shown; empty: the default picture
        // A row whose size is 10x10 expects the failed load to leave the first question's 10x10
        // picture in place, with one beep. A backslash folder and a different letter case must
        // still find the file.
        QTest::newRow("bitmap") << "carte.bmp" << 0 << QSize(40, 30);
        QTest::newRow("jpeg") << "photo.jpg" << 0 << QSize(48, 20);
        QTest::newRow("jpeg, upper-case extension") << "PHOTO2.JPEG" << 0 << QSize(48, 20);
        QTest::newRow("icon") << "symbole.ico" << 0 << QSize(32, 32);
        QTest::newRow("no extension, known by its content") << "schema" << 0 << QSize(24, 16);
        QTest::newRow("windows metafile") << "dessin.wmf" << 0 << QSize(64, 48);
        QTest::newRow("enhanced metafile") << "DESSIN2.EMF" << 0 << QSize(80, 60);
        QTest::newRow("damaged metafile") << "abime.emf" << 1 << QSize(10, 10);
        QTest::newRow("sub-folder written with a backslash") << "images\\plan.bmp" << 0 << QSize(50, 12);
        QTest::newRow("letter case of the name differs") << "Images\\PLAN.Bmp" << 0 << QSize(50, 12);
        QTest::newRow("no picture name") << "" << 0 << QSize();
        QTest::newRow("missing file") << "absente.bmp" << 1 << QSize(10, 10);
        QTest::newRow("unknown extension") << "notes.txt" << 1 << QSize(10, 10);
        QTest::newRow("damaged jpeg") << "abimee.jpg" << 1 << QSize(10, 10);
        QTest::newRow("empty bitmap") << "vide.bmp" << 1 << QSize(10, 10);
        // A kernel file that reports no size and never ends.
        QTest::newRow("name leading out to an endless file")
            << "../../../../../../../../proc/self/pagemap" << 1 << QSize(10, 10);
    }
    void pictures()
    {
        QFETCH(QString, nom);
        QFETCH(int, bipsAttendus);
        QFETCH(QSize, taille);
        // The first question's picture is 10x10, so a picture still showing at that size after the
        // second question means the second load failed.
        ecrireImage("Histoire/depart.bmp", imageUnie(10, 10, Qt::red), "BMP");
        ecrireImage("Histoire/carte.bmp", imageUnie(40, 30, Qt::blue), "BMP");
        ecrireImage("Histoire/photo.jpg", imageUnie(48, 20, Qt::green), "JPG");
        ecrireImage("Histoire/PHOTO2.JPEG", imageUnie(48, 20, Qt::green), "JPG");
        ecrireImage("Histoire/symbole.ico", imageUnie(32, 32, Qt::yellow), "ICO");
        ecrireImage("Histoire/schema", imageUnie(24, 16, Qt::magenta), "BMP");
        ecrireImage("Histoire/images/plan.bmp", imageUnie(50, 12, Qt::gray), "BMP");
        ecrireOctets("Histoire/notes.txt", "BM ce n'est pas une image");
        // A start of image, then a frame header whose length is impossible.
        ecrireOctets("Histoire/abimee.jpg", QByteArray("\xff\xd8\xff\xc0\x00\x02", 6) + QByteArray(200, '\x5a'));
        ecrireOctets("Histoire/vide.bmp", {});
        metafiles::WmfWriter wmf;
        wmf.filledRectangle(qRgb(0, 0, 255), 8, 8, 56, 40);
        ecrireOctets("Histoire/dessin.wmf", wmf.placeable(0, 0, 64, 48, 96));
        metafiles::EmfWriter emf;
        emf.filledRectangle(qRgb(0, 128, 0), 10, 10, 70, 50);
        const QByteArray emfOctets = emf.build(QRect(0, 0, 80, 60), QRect(0, 0, 2116, 1587));
        ecrireOctets("Histoire/DESSIN2.EMF", emfOctets);
        // The same enhanced metafile with its last 30 bytes cut off.
        ecrireOctets("Histoire/abime.emf", emfOctets.left(emfOctets.size() - 30));

        QList<Question> liste = questions(2);
        liste[0].nomImage = QStringLiteral("depart.bmp");
        liste[1].nomImage = nom;
        liste[1].propositions = {QStringLiteral("rouge"), QStringLiteral("bleu"), QStringLiteral("vert")};
        pret(ecrireQuiz(liste));
        clic("EzRgnBtn2");
        // The first picture loads without a beep; it is shown in the scroll box, and the default
        // picture Image2 is hidden.
        QCOMPARE(bips, 0);
        QVERIFY(montre("ScrollBox1"));
        QVERIFY(montre("Image8"));
        QVERIFY(!montre("Image2"));
        QCOMPARE(w<TImage>("Image8")->image().size(), QSize(10, 10));
        repondre(true);
        clic("EzRgnBtn3");

        // Each failed load beeps exactly once; a successful load or an empty name does not beep.
        QCOMPARE(bips, bipsAttendus);
        QCOMPARE(memo("Memo1"), QStringLiteral("Question 2"));
        QCOMPARE(propositions(), QStringList({"rouge", "bleu", "vert", "", ""}));
        QCOMPARE(texte("DRLabel1"), QStringLiteral("Question 2/2"));
        // An empty picture name shows the default picture Image2 and hides the scroll box.
        if (taille.isEmpty()) {
            QVERIFY(montre("Image2"));
            QVERIFY(!montre("ScrollBox1"));
            QVERIFY(!montre("Image8"));
        } else {
            QVERIFY(!montre("Image2"));
            QVERIFY(montre("ScrollBox1"));
            QVERIFY(montre("Image8"));
            QCOMPARE(w<TImage>("Image8")->image().size(), taille);
            // The picture widget takes the size of its picture.
            QCOMPARE(w<TImage>("Image8")->size(), taille); // sized to its picture
        }
    }

    // What the user sees: the question's picture in the left panel, then the report page.
    // The grabs are written beside the build for a look.
    void looksOfTheWindow()
    {
        QImage carte(420, 300, QImage::Format_RGB32);
        carte.fill(QColor(30, 120, 200));
        {
            QPainter p(&carte);
            p.fillRect(0, 0, 60, 60, QColor(250, 200, 0));
            p.setPen(Qt::white);
            p.drawText(carte.rect(), Qt::AlignCenter, QStringLiteral("Carte de France"));
        }
        ecrireImage("Géographie/carte.bmp", carte, "BMP");
        QList<Question> liste = questions(2);
        liste[0] = {QStringLiteral("Quelle est la capitale de la France ?"),
                    {QStringLiteral("Paris"), QStringLiteral("Lyon"), QString(), QStringLiteral("Marseille")},
                    QStringLiteral("1"), QStringLiteral("ET")};
        liste[0].nomImage = QStringLiteral("carte.bmp");
        pret(ecrireQuiz(liste, QStringLiteral("Géographie/Les capitales.qcm")));
        // PROJECT_BINARY_DIR comes from the build as a compile definition; the grabs go to its
        // "grabs" folder.
        const QString sortie = QStringLiteral(PROJECT_BINARY_DIR "/grabs");
        QDir().mkpath(sortie);
        f->grab().save(sortie + "/playing_ready.png");

        clic("EzRgnBtn2");
        w<QCheckBox>("CheckBox2")->setChecked(true);
        QCoreApplication::processEvents();
        QImage vue = f->grab().toImage();
        vue.save(sortie + "/playing_question.png");
        // The top left of the picture shows at the top left of the left panel.
        const QPoint coin = w("Notebook1")->mapTo(f.get(), QPoint(5, 5));
        // The yellow square at the picture's top left must appear at point (5, 5) of the notebook.
        QCOMPARE(vue.pixelColor(coin), QColor(250, 200, 0));
        // The picture is 420 pixels wide, and the panel must show a horizontal scroll bar for it.
        QVERIFY(w<QScrollArea>("ScrollBox1")->horizontalScrollBar()->isVisible());

        // The first question is answered wrongly and the second right, then the report is opened,
        // so the final grab shows a failure with its report.
        repondre(false);
        clic("EzRgnBtn3");
        repondre(true);
        clic("EzRgnBtn3");
        clic("EzRgnBtn15");
        QCoreApplication::processEvents();
        vue = f->grab().toImage();
        vue.save(sortie + "/playing_report.png");
        QVERIFY(w("Memo7")->isVisible());
        QVERIFY(w("Image4")->isVisible());
        QVERIFY(w("DRLabel14")->isVisible());
    }

    // Nothing is kept between displays: the same missing picture beeps at every showing, and
    // the picture shown is still the last one loaded, from an earlier quiz.
    void missingPictureBeepsAtEveryShowing()
    {
        ecrireImage("Histoire/carte.bmp", imageUnie(40, 30, Qt::blue), "BMP");
        QList<Question> premier = questions(1);
        premier[0].nomImage = QStringLiteral("carte.bmp");
        pret(ecrireQuiz(premier));
        // The first quiz leaves its 40x30 picture loaded.
        jouer();

        QList<Question> second = questions(1);
        second[0].nomImage = QStringLiteral("absente.bmp");
        const QString chemin = ecrireQuiz(second, QStringLiteral("Histoire/Quiz2.qcm"));
        for (int fois = 1; fois <= 2; ++fois) {
            pret(chemin);
            clic("EzRgnBtn2");
            // Each showing of the missing picture beeps once more, so the beep count equals the
            // number of passes.
            QCOMPARE(bips, fois);
            QVERIFY(montre("Image8"));
            // The 40x30 picture of the earlier quiz is still the one shown.
            QCOMPARE(w<TImage>("Image8")->image().size(), QSize(40, 30));
            QCOMPARE(memo("Memo1"), QStringLiteral("Question 1"));
        }
    }
};

QTEST_MAIN(TestPlaying)
#include "TestPlaying.moc"
