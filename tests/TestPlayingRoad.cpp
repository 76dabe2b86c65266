// A quiz played from end to end in the program's windows, as a pupil plays it: the file toolbar
// and the open dialog, the start button, ticks, the correction button, the feedback window's
// close button, the next-question button, the summary and the report.
#include "quiz_player/QuizState.h"
#include "quiz_player/Unit3.h"
#include "quiz_player/UnitFenetreMessage.h"
#include "quiz_player/UnitProjecteurImages.h"
#include "quiz_player/UnitTalvero.h"
#include "tools/quizwriter/QuizWriter.h"

#include "platform/forms/Beep.h"
#include "platform/forms/Clock.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/TImage.h"
#include "platform/forms/TLabel.h"
#include "platform/forms/TNotebook.h"
#include "platform/forms/TOpenDialog.h"
#include "platform/forms/TStopWatch.h"

#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <optional>

using namespace platform::forms;
using quizwriter::Question;

namespace {

// Sixty-six dashes, the rule line that the expected summary and report text put between their
// sections.
const QString kSep(66, QLatin1Char('-'));

// A Clock whose time moves only when the test changes maintenant. The three 20000 ms steps in
// mainRoad therefore sum to exactly 60000 ms, which Label9 shows as 00:01:00.
class HorlogeDeTest : public Clock {
public:
    qint64 maintenant = 0;
    qint64 milliseconds() const override { return maintenant; }
};

} // namespace

class TestPlayingRoad : public QObject {
    Q_OBJECT

    QTemporaryDir maison;
    // The HOME value that init finds; cleanup puts it back.
    QByteArray ancienHome;
    // The four windows are built in init and destroyed in cleanup in reverse order, so each test
    // function gets fresh windows. The temporary directory, by contrast, is one member shared by
    // both tests.
    std::unique_ptr<TFormQCM> quiz;
    std::unique_ptr<TFormProjImages> images;
    std::unique_ptr<TFormFenetreMessage> retour;
    std::unique_ptr<TForm3> notice;
    HorlogeDeTest horloge;
    // The text of every message box raised through the box hook, in order. charger empties it, so
    // a later check sees only boxes raised after the load.
    QStringList boites;
    // The path that the open-dialog hook returns. It must be set before the load button is
    // clicked.
    QString reponseDialogue;
    int bips = 0;

    // Finds a child of the quiz window by object name only, so widgets of the feedback window need
    // their own lookup. A missing name aborts the run with qFatal rather than returning null.
    template <class T = QWidget>
    T *q(const char *nom)
    {
        T *c = quiz->findChild<T *>(QLatin1String(nom));
        if (!c)
            qFatal("no component %s", nom);
        return c;
    }
    QString texte(const char *nom) { return q<TLabel>(nom)->text(); }
    QString memo(const char *nom) { return q<QPlainTextEdit>(nom)->toPlainText(); }
    void clic(const char *nom) { QTest::mouseClick(q(nom), Qt::LeftButton); }
    // Names, in this fixed order, which of the five navigation buttons would be shown inside the
    // quiz window. Comparisons such as {"EzRgnBtn2", "EzRgnBtn3"} depend on this order.
    QStringList boutons()
    {
        QStringList b;
        for (const char *nom : {"EzRgnBtn2", "EzRgnBtn3", "EzRgnBtn4", "EzRgnBtn5", "EzRgnBtn15"})
            if (q(nom)->isVisibleTo(quiz.get()))
                b << QLatin1String(nom);
        return b;
    }
    void cocher(std::initializer_list<int> cases)
    {
        // On the box itself, where the user clicks it.
        for (int k : cases) {
            auto *c = q<QCheckBox>(qPrintable(QStringLiteral("CheckBox%1").arg(k)));
            QStyleOptionButton option;
            option.initFrom(c);
            // The style gives the indicator's rectangle, and clicking its centre toggles the box.
            // A click elsewhere on the widget may not.
            const QRect boite = c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, c);
            QTest::mouseClick(c, Qt::LeftButton, {}, boite.center());
        }
    }
    // The feedback window's close button, looked up on retour because q searches only the quiz
    // window.
    void fermerRetour() { QTest::mouseClick(retour->findChild<QWidget *>(QStringLiteral("EzRgnBtn1")), Qt::LeftButton); }
    QString verdictRetour() { return retour->findChild<TLabel *>(QStringLiteral("Label1"))->text(); }

    // The file toolbar, then its load button; the open dialog answers `chemin`.
    void charger(const QString &chemin)
    {
        reponseDialogue = chemin;
        clic("EzRgnBtn7");
        QTest::mouseClick(q("ToolButton10"), Qt::LeftButton);
        // Each successful load is expected to raise exactly this one box. It is cleared so that
        // mainRoad can require no further boxes at all.
        QCOMPARE(boites, QStringList{"Les dossiers QCM sont prêts."});
        boites.clear();
    }

    // Writes a 120x80 BMP under QCM/Histoire/images and a three-question quiz file beside that
    // folder, then returns the quiz file's path. The later checks pair answer "2" with row 2
    // alone, "1" with row 1, and "3" with rows 1 and 2.
    QString ecrireQuiz()
    {
        QImage sacre(120, 80, QImage::Format_RGB32);
        sacre.fill(QColor(200, 40, 40));
        QDir().mkpath(maison.filePath(QStringLiteral("QCM/Histoire/images")));
        if (!sacre.save(maison.filePath(QStringLiteral("QCM/Histoire/images/sacre.bmp")), "BMP"))
            qFatal("cannot write the picture");
        // The second question names its picture with a backslash path relative to the quiz's
        // folder. Later, Image8 is checked to hold the 120x80 picture, so that path must resolve.
        const QList<Question> liste{
            {QStringLiteral("Qui fut sacré à Reims en 1429 ?"),
             {QStringLiteral("Louis XI"), QStringLiteral("Charles VII"), QStringLiteral("Henri IV")},
             QStringLiteral("2"),
             QStringLiteral("ET"),
             QStringLiteral("Oui, avec Jeanne d'Arc."),
             QStringLiteral("C'était Charles VII.")},
            {QStringLiteral("Quels rois furent guillotinés ?"),
             {QStringLiteral("Louis XVI"), QStringLiteral("Charles Ier d'Angleterre"), QStringLiteral("Louis XIV")},
             QStringLiteral("3"),
             QStringLiteral("ET"),
             QStringLiteral("Exact."),
             QStringLiteral("Louis XVI et Charles Ier."),
             QStringLiteral("images\\sacre.bmp")},
            {QStringLiteral("Où fut sacré Napoléon ?"),
             {QStringLiteral("Notre-Dame de Paris"), QString(), QStringLiteral("Reims")},
             QStringLiteral("1"),
             QStringLiteral("OU"),
             QStringLiteral("Oui, en 1804."),
             QStringLiteral("À Notre-Dame.")},
        };
        // The base name "Les rois", without its extension, is what DRLabel12 and the summary
        // display.
        const QString chemin = maison.filePath(QStringLiteral("QCM/Histoire/Les rois.qcm"));
        quizwriter::ecrireFichier(chemin, quizwriter::fichierQCM(liste));
        return chemin;
    }

private slots:
    void init()
    {
        QVERIFY(maison.isValid());
        ancienHome = qgetenv("HOME");
        // HOME points at the temporary directory, so the QCM folder created next and filled by
        // ecrireQuiz lies in the home the program sees.
        qputenv("HOME", maison.path().toLocal8Bit());
        QVERIFY(QDir().mkpath(maison.filePath(QStringLiteral("QCM"))));
        boites.clear();
        bips = 0;
        // The hooks stand in for modal windows so that nothing blocks the test: boxes are
        // recorded, the open dialog answers reponseDialogue, and beeps are counted.
        setBoxHook([this](BoxKind, const QString &, const QString &t) { boites << t; });
        setOpenDialogHook([this](const TOpenDialog &) { return std::optional<QString>(reponseDialogue); });
        setBeepHook([this] { ++bips; });

        // The program's windows, in its order.
        quiz = std::make_unique<TFormQCM>();
        images = std::make_unique<TFormProjImages>();
        retour = std::make_unique<TFormFenetreMessage>();
        notice = std::make_unique<TForm3>();
        // The stopwatch reads horloge, so the elapsed time shown at the end depends only on the
        // test's increments.
        quiz->StopWatch1->setClock(horloge);
        quiz->show();
        // Waits until the window is exposed so that mouse clicks reach laid-out widgets.
        QVERIFY(QTest::qWaitForWindowExposed(quiz.get()));
    }

    void cleanup()
    {
        notice.reset();
        retour.reset();
        images.reset();
        quiz.reset();
        // Empty hooks are installed only after every window is gone, and HOME is restored last.
        setBoxHook({});
        setOpenDialogHook({});
        setBeepHook({});
        qputenv("HOME", ancienHome);
    }

    void mainRoad()
    {
        const QString chemin = ecrireQuiz();
        QCOMPARE(texte("DRLabel1"), QStringLiteral("Pas de QCM"));
        // Before any load, none of the navigation buttons is visible.
        QCOMPARE(boutons(), QStringList{});

        charger(chemin);
        QCOMPARE(texte("DRLabel1"), QStringLiteral("QCM prêt"));
        QCOMPARE(texte("DRLabel12"), QStringLiteral("Les rois"));
        // The score label reads right over answered, so 0/0 means nothing has been answered yet.
        QCOMPARE(texte("DRLabel7"), QStringLiteral("0/0"));
        QCOMPARE(boutons(), QStringList{"EzRgnBtn2"});

        // Question 1: right.
        clic("EzRgnBtn2");
        QCOMPARE(texte("DRLabel1"), QStringLiteral("Question 1/3"));
        QCOMPARE(boutons(), QStringList{"EzRgnBtn5"});
        QCOMPARE(memo("Memo1"), QStringLiteral("Qui fut sacré à Reims en 1429 ?"));
        QVERIFY(q("Image2")->isVisible());
        QVERIFY(q("Image3")->isVisible());
        // Ticking only row 2 matches answer "2", which gives "Bonne réponse !" and a score of 1/1.
        cocher({2});
        horloge.maintenant += 20000;
        clic("EzRgnBtn5");
        QVERIFY(retour->isVisible());
        QCOMPARE(verdictRetour(), QStringLiteral("Bonne réponse !"));
        // While the feedback window is open, every navigation button is hidden. They return only
        // when that window is closed.
        QCOMPARE(boutons(), QStringList{});
        QCOMPARE(texte("DRLabel7"), QStringLiteral("1/1"));
        QCOMPARE(texte("DRLabel1"), QStringLiteral("Question 1/3"));
        fermerRetour();
        QVERIFY(!retour->isVisible());
        QCOMPARE(boutons(), QStringList{"EzRgnBtn3"});
        QCOMPARE(texte("DRLabel1"), QStringLiteral("Question 1/3"));

        // Question 2, with its picture from a sub-folder: wrong (one of the two only).
        clic("EzRgnBtn3");
        QCOMPARE(texte("DRLabel1"), QStringLiteral("Question 2/3"));
        QCOMPARE(boutons(), QStringList{"EzRgnBtn5"});
        QCOMPARE(memo("Memo3"), QStringLiteral("Charles Ier d'Angleterre"));
        // Ticks from the previous question do not carry over to the next one.
        QVERIFY(!q<QCheckBox>("CheckBox2")->isChecked());
        QVERIFY(q("Image8")->isVisible());
        QVERIFY(!q("Image2")->isVisible());
        QCOMPARE(q<TImage>("Image8")->image().size(), QSize(120, 80));
        // No beep has sounded through two question changes and one correction.
        QCOMPARE(bips, 0);
        // Under ET both rows 1 and 2 are needed, so row 1 alone is judged wrong and the score
        // becomes 1/2.
        cocher({1});
        horloge.maintenant += 20000;
        clic("EzRgnBtn5");
        QCOMPARE(verdictRetour(), QStringLiteral("Non, correction :"));
        QCOMPARE(texte("DRLabel7"), QStringLiteral("1/2"));
        QCOMPARE(boutons(), QStringList{});
        fermerRetour();
        QCOMPARE(boutons(), QStringList{"EzRgnBtn3"});

        // Question 3: its second row is blank.
        clic("EzRgnBtn3");
        QCOMPARE(texte("DRLabel1"), QStringLiteral("Question 3/3"));
        QVERIFY(q("CheckBox1")->isVisible());
        // The blank second proposition hides its check box. Image2 shows again because this
        // question has no picture.
        QVERIFY(!q("CheckBox2")->isVisible());
        QVERIFY(q("CheckBox3")->isVisible());
        QVERIFY(q("Image2")->isVisible());
        // Under OU, ticks on rows 1 and 3 with only row 1 right are still accepted: the score
        // moves from 1/2 to 2/3.
        cocher({1, 3});
        horloge.maintenant += 20000;
        clic("EzRgnBtn5");
        QCOMPARE(texte("DRLabel7"), QStringLiteral("2/3"));
        fermerRetour();

        // The end: 2 right of 3 is 67 %, a failure.
        clic("EzRgnBtn3");
        QCOMPARE(texte("DRLabel1"), QStringLiteral("QCM terminé !"));
        QCOMPARE(boutons(), QStringList{"EzRgnBtn15"});
        QCOMPARE(texte("DRLabel7"), QStringLiteral("2/3"));
        QCOMPARE(q<TNotebook>("Notebook1")->activePage(), QStringLiteral("Correction"));
        QVERIFY(q("Image4")->isVisible());
        QVERIFY(!q("Image5")->isVisible());
        QCOMPARE(texte("DRLabel14"), QStringLiteral("Reportez-vous à la correction : cliquez sur BILAN."));
        QCOMPARE(texte("Label9"), QStringLiteral("00:01:00"));
        // The summary counts wrong questions, here 3 - 2 = 1, and gives the rounded percentage.
        const QString bilan = "Résultats du QCM : Les rois\n\n" + kSep +
                              "\nCe QCM comporte 3 questions. \n\n"
                              "Vous n'avez pas répondu \n"
                              "correctement à 1 questions.\n" +
                              kSep + "\n\nVotre pourcentage de réussite\nest donc de 67 %.";
        QCOMPARE(memo("Memo7"), bilan);

        // The report button appends, after the summary, only the wrongly answered question 2. It
        // lists that question's right rows in the order 2, then 1, with the ET rule explained.
        clic("EzRgnBtn15");
        const QString rapport = '\n' + kSep + "\nCorrection des questions \n" + kSep + "\n\n" +
                                "Question N° 2\n" + kSep +
                                "\n\n"
                                "Question :Quels rois furent guillotinés ?\n\n"
                                "Bonne(s) réponse(s) :\n"
                                "Proposition 2 :Charles Ier d'Angleterre\n"
                                "Proposition 1 :Louis XVI\n\n"
                                "Condition de validité : ET\n"
                                "Toutes les bonnes propositions doivent être sélectionnées.\n\n" +
                                kSep;
        QCOMPARE(memo("Memo7"), bilan + rapport);
        QCOMPARE(boutons(), QStringList{});
        QCOMPARE(texte("DRLabel1"), QStringLiteral("QCM terminé !"));
        // No message box was raised during the whole play.
        QVERIFY(boites.isEmpty());
    }

    // A load while the feedback window is open leaves it open; closing it then offers the
    // next-question button beside the start button, and that button starts at question 1.
    void loadWhileTheFeedbackIsOpen()
    {
        const QString chemin = ecrireQuiz();
        charger(chemin);
        clic("EzRgnBtn2");
        QCOMPARE(texte("DRLabel1"), QStringLiteral("Question 1/3"));
        // Correction is clicked with nothing ticked, only so that the feedback window opens.
        clic("EzRgnBtn5");
        QVERIFY(retour->isVisible());

        // Reloading the same file while feedback is open resets the status to "QCM prêt" but
        // leaves that window showing.
        charger(chemin);
        QCOMPARE(texte("DRLabel1"), QStringLiteral("QCM prêt"));
        QVERIFY(retour->isVisible());
        fermerRetour();
        QCOMPARE(boutons(), QStringList({"EzRgnBtn2", "EzRgnBtn3"}));

        clic("EzRgnBtn3");
        QCOMPARE(texte("DRLabel1"), QStringLiteral("Question 1/3"));
        QCOMPARE(memo("Memo1"), QStringLiteral("Qui fut sacré à Reims en 1429 ?"));
        QCOMPARE(boutons(), QStringList({"EzRgnBtn2", "EzRgnBtn5"}));
        // The fresh load reset the score, and this question has not been corrected yet, so it
        // still reads 0/0.
        QCOMPARE(texte("DRLabel7"), QStringLiteral("0/0"));
    }
};

QTEST_MAIN(TestPlayingRoad)
#include "TestPlayingRoad.moc"
