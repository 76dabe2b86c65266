/*
 * Drives the grading of a multiple-choice question through the quiz window (TFormQCM) and the
 * feedback window (TFormFenetreMessage), checking the engine state the quiz window holds in `Etat`
 * against what both windows show. Each test gets fresh windows from init(). It writes a quiz file
 * with quizwriter and reads it through the engine with charger(), sets the position with poser(),
 * ticks boxes with real mouse clicks with cocher(), and grades with corriger(). Then it reads the
 * score label, the verdict label and its colour, the memo and the wrong-answer list. The calls
 * must follow that order: poser() before cocher() or corriger(), and fermer() only while the
 * feedback window is shown.
 */
#include "quiz_player/QuizEngine.h"
#include "quiz_player/QuizState.h"
#include "quiz_player/UnitFenetreMessage.h"
#include "quiz_player/UnitTalvero.h"
#include "tools/quizwriter/QuizWriter.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/TLabel.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace platform::forms;
using quizwriter::Question;

// Grading through the quiz window and the feedback window. Navigation is not driven here:
// each question is put in place the way it leaves the windows (position, boxes, buttons).
class TestGradingWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dossier;
    // Rebuilt by init() for every test and destroyed by cleanup(); etat() and every quiz lookup go
    // through it.
    std::unique_ptr<TFormQCM> quiz;
    // A test may reset it to null partway through, so after that no helper that reads the feedback
    // window may run.
    std::unique_ptr<TFormFenetreMessage> feedback;

    // The engine state lives behind the quiz window's pointer, so it is only reachable while
    // `quiz` exists.
    engine::QuizState &etat() const { return *quiz->Etat; }

    // Looks a child up by object name and aborts the whole run with qFatal rather than returning
    // null, so callers can dereference the result directly.
    template <class T = QWidget> T *inQuiz(const QString &name) const
    {
        T *w = quiz->findChild<T *>(name);
        if (!w)
            qFatal("the quiz window has no %s", qPrintable(name));
        return w;
    }
    // Same lookup in the feedback window; the plain C string is wrapped as Latin-1 for findChild.
    template <class T = QWidget> T *inFeedback(const char *name) const
    {
        T *w = feedback->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("the feedback window has no %s", name);
        return w;
    }
    // The boxes are named CheckBox1 to CheckBox5, so k is 1-based.
    QCheckBox *box(int k) const { return inQuiz<QCheckBox>(QStringLiteral("CheckBox%1").arg(k)); }
    // Shows right answers over questions graded, e.g. "1/2" after one right answer and one wrong
    // one.
    QString score() const { return inQuiz<TLabel>(QStringLiteral("DRLabel7"))->text(); }
    QString verdict() const { return inFeedback<TLabel>("Label1")->text(); }
    QColor verdictColour() const { return inFeedback<TLabel>("Label1")->currentTextColor(); }
    QString memo() const { return inFeedback<QPlainTextEdit>("Memo1")->toPlainText(); }
    // Erreurs is read from index 1, so slot 0 is unused. With NbErreurs at 2 this returns
    // Erreurs[1] and Erreurs[2].
    QList<int> erreurs() const
    {
        // The count is capped at MaxQuestions, so a count pushed past the list's capacity reads
        // only the list and never what lies beyond it.
        const int n = std::min(etat().NbErreurs, engine::MaxQuestions);
        return QList<int>(etat().Erreurs.begin() + 1, etat().Erreurs.begin() + 1 + n);
    }

    // Reads the quiz as a load does; `ordre` (record numbers by position) then stands for the
    // order that the preparation would have drawn.
    void charger(const QList<Question> &questions, const QList<int> &ordre = {})
    {
        // Every call writes the same file in the temporary folder, replacing the previous quiz.
        const QString chemin = dossier.filePath(QStringLiteral("quiz.qcm"));
        quizwriter::ecrireFichier(chemin, quizwriter::fichierQCM(questions));
        etat().FichierQCM = chemin;
        // Reading comes first; the preparation then works on the records just read.
        engine::Lecture_des_enregistrements(etat());
        engine::Preparation_des_questions(etat(), false);
        // Fails early if the written file did not read back as one record per question.
        QCOMPARE(etat().NbQuestions, int(questions.size()));
        // Ordre is 1-based by position. With ordre {2, 4, 1, 5, 3}, position 1 shows record 2 and
        // position 5 shows record 3.
        for (int k = 0; k < ordre.size(); ++k)
            etat().Ordre[size_t(k + 1)] = ordre[k];
        // Both counts start at zero, so the expected scores such as "1/1" count only this test's
        // corrections.
        etat().NbBonnes = 0;
        etat().NbErreurs = 0;
    }
    // Position k as the question display leaves it: boxes unticked and shown, the correction
    // button shown, the next-question button hidden.
    void poser(int k)
    {
        // Compteur is the current position that the correction grades.
        etat().Compteur = k;
        // All five boxes are reset even when the question has fewer propositions, so no tick
        // survives from an earlier position.
        for (int b = 1; b <= 5; ++b) {
            box(b)->setChecked(false);
            box(b)->show();
        }
        inQuiz(QStringLiteral("EzRgnBtn5"))->show();
        inQuiz(QStringLiteral("EzRgnBtn3"))->hide();
    }
    // A click of the user on the box's square.
    void cocher(int k)
    {
        QCheckBox *b = box(k);
        // The option is filled from the box's own state so the style computes the indicator where
        // this box actually draws it.
        QStyleOptionButton option;
        option.initFrom(b);
        // Clicking the centre of the indicator square, found through the style, toggles the box
        // whatever width its text has.
        const QRect square = b->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, b);
        const bool avant = b->isChecked();
        QTest::mouseClick(b, Qt::LeftButton, {}, square.center());
        // A click that missed the box fails the test here, not later as a wrong grade.
        QCOMPARE(b->isChecked(), !avant);
    }
    void corriger()
    {
        QWidget *bouton = inQuiz(QStringLiteral("EzRgnBtn5"));
        // A hidden correction button cannot be clicked by the user, so the test refuses to click
        // it.
        QVERIFY(!bouton->isHidden());
        QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(20, 15));
    }
    // Clicks the feedback window's EzRgnBtn1, which hides the window (checked in aWholeQuiz).
    void fermer() { QTest::mouseClick(inFeedback("EzRgnBtn1"), Qt::LeftButton, {}, QPoint(19, 19)); }

    // What the screen shows of a rectangle of the feedback window, and what the window draws there.
    QImage seen(const QRect &r) const
    {
        // Screen grab of the desktop (window id 0) at the rectangle's global place, so it shows
        // whichever window is on top there.
        const QPoint g = feedback->mapToGlobal(r.topLeft());
        return QGuiApplication::primaryScreen()->grabWindow(0, g.x(), g.y(), r.width(), r.height()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The widget's own rendering of the same rectangle. When it equals seen(), the feedback window
    // is in front over that area. Both images use RGB32 so that they compare pixel by pixel.
    QImage drawn(const QRect &r) const { return feedback->grab(r).toImage().convertToFormat(QImage::Format_RGB32); }

private slots:
    // Every test writes its quiz file into this folder.
    void initTestCase() { QVERIFY(dossier.isValid()); }
    void init()
    {
        quiz = std::make_unique<TFormQCM>();
        // The feedback window is created but not shown; only a correction makes it visible.
        feedback = std::make_unique<TFormFenetreMessage>();
        quiz->show();
        // Clicks and grabs need the quiz window mapped on screen.
        QVERIFY(QTest::qWaitForWindowExposed(quiz.get()));
    }
    void cleanup()
    {
        // Feedback goes first, and a null left by withoutTheFeedbackWindow is fine for reset().
        // The box hook a test installed is removed so it cannot catch the next test's message
        // boxes.
        feedback.reset();
        quiz.reset();
        setBoxHook({});
    }

    // The mask's text follows the ticks; a box ticked and unticked counts as never touched.
    void maskFollowsTheTicks_data()
    {
        // Box k adds 2^(k-1) to the mask, and a second click on the same box takes it off again.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QByteArray>("mask");
        QTest::newRow("box 1") << QList<int>{1} << QByteArray("1");
        QTest::newRow("box 2") << QList<int>{2} << QByteArray("2");
        QTest::newRow("box 3") << QList<int>{3} << QByteArray("4");
        QTest::newRow("box 4") << QList<int>{4} << QByteArray("8");
        QTest::newRow("box 5") << QList<int>{5} << QByteArray("16");
        QTest::newRow("boxes 1 and 3") << QList<int>{1, 3} << QByteArray("5");
        // 1 + 8 + 4 - 8 = 5: box 4 adds 8 and takes it back, leaving boxes 1 and 3.
        QTest::newRow("boxes 1 and 3, box 4 ticked and unticked between") << QList<int>{1, 4, 3, 4} << QByteArray("5");
        QTest::newRow("box 2 ticked and unticked") << QList<int>{2, 2} << QByteArray("0");
        QTest::newRow("all five") << QList<int>{1, 2, 3, 4, 5} << QByteArray("31");
        QTest::newRow("all five, then box 1 unticked") << QList<int>{1, 2, 3, 4, 5, 1} << QByteArray("30");
    }
    void maskFollowsTheTicks()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QByteArray, mask);
        // Position 1 with no quiz read is enough, since ticking alone reads no question.
        poser(1);
        for (int k : clicks)
            cocher(k);
        // The mask is held as its decimal text, e.g. "31" for all five boxes.
        QCOMPARE(etat().ReponseUtilisateur.texte(), mask);
        // Ticks alone grade nothing.
        QCOMPARE(etat().NbBonnes + etat().NbErreurs, 0);
        QVERIFY(feedback->isHidden());
    }

    // One correction: the verdict and the record's text for it in the feedback window.
    void correction_data()
    {
        // The key is the decimal mask of the right boxes; "5" means boxes 1 and 3.
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QList<int>>("cochees");
        QTest::addColumn<bool>("silencieux"); // ticked without the click handlers running
        QTest::addColumn<QString>("bonne");
        QTest::addColumn<QString>("mauvaise");
        QTest::addColumn<bool>("juste");
        const QString bravo = QStringLiteral("Bravo, c'est bien 1789.");
        const QString non = QStringLiteral("Les propositions 1 et 3 sont justes.");
        // ET requires exactly the key's set of boxes; OU accepts any ticked box that belongs to
        // the key.
        QTest::newRow("ET, the exact set") << "5" << "ET" << QList<int>{1, 3} << false << bravo << non << true;
        QTest::newRow("ET, one box too many") << "5" << "ET" << QList<int>{1, 2, 3} << false << bravo << non << false;
        QTest::newRow("ET, nothing ticked") << "5" << "ET" << QList<int>{} << false << bravo << non << false;
        // With the same boxes as the first row, "05" is graded wrong, so the key is taken as text,
        // not as a number.
        QTest::newRow("ET, key written 05") << "05" << "ET" << QList<int>{1, 3} << false << bravo << non << false;
        QTest::newRow("OU, a right box among wrong ones") << "5" << "OU" << QList<int>{2, 3} << false << bravo << non << true;
        QTest::newRow("OU, only wrong boxes") << "5" << "OU" << QList<int>{2, 4} << false << bravo << non << false;
        // Only "ET" in capitals gives the exact-set rule; "Et" grades box 1 alone as right.
        QTest::newRow("Et is the at-least-one rule") << "5" << "Et" << QList<int>{1} << false << bravo << non << true;
        // Ticks made with the handlers silenced leave the mask empty (checked below) and are still
        // graded right, so the correction reads the boxes' state.
        QTest::newRow("boxes ticked behind the handlers' back") << "5" << "ET" << QList<int>{1, 3} << true << bravo << non << true;
        // Key "16" is box 5 alone; an empty right-answer text must give an empty memo.
        QTest::newRow("right, no text for it") << "16" << "ET" << QList<int>{5} << false << QString() << non << true;
        QTest::newRow("wrong, no text for it") << "16" << "ET" << QList<int>{4} << false << bravo << QString() << false;
        QTest::newRow("accented text") << "2" << "OU" << QList<int>{2} << false
                                       << QStringLiteral("Très bien : « l'été 1789 » — œuvre de tous.") << non << true;
    }
    void correction()
    {
        QFETCH(QString, cle);
        QFETCH(QString, condition);
        QFETCH(QList<int>, cochees);
        QFETCH(bool, silencieux);
        QFETCH(QString, bonne);
        QFETCH(QString, mauvaise);
        QFETCH(bool, juste);
        // A single question with five propositions; the key, rule and both texts come from the
        // row.
        charger({{QStringLiteral("En quelle année ?"), {"1515", "1610", "1789", "1815", "1914"}, cle, condition, bonne, mauvaise}});
        poser(1);
        for (int k : cochees) {
            if (silencieux) {
                // Blocks the box's signals for this one setChecked, so the tick handlers do not
                // run.
                QSignalBlocker sans(box(k));
                box(k)->setChecked(true);
            } else {
                cocher(k);
            }
        }
        if (silencieux)
            QVERIFY(etat().ReponseUtilisateur.texte().isEmpty());

        // Both buttons must be hidden after the correction; the next-question button comes back
        // only when the feedback window is closed.
        corriger();
        QVERIFY(inQuiz(QStringLiteral("EzRgnBtn5"))->isHidden());
        QVERIFY(inQuiz(QStringLiteral("EzRgnBtn3"))->isHidden());
        // The key and rule are stored as Latin-1 bytes, hence toLatin1 on the expected text.
        QCOMPARE(etat().CleCourante.texte(), cle.toLatin1());
        QCOMPARE(etat().ConditionCourante.texte(), condition.toLatin1());
        QCOMPARE(etat().NbBonnes, juste ? 1 : 0);
        QCOMPARE(etat().NbErreurs, juste ? 0 : 1);
        // A wrong answer lists record 1, the only one.
        QCOMPARE(erreurs(), juste ? QList<int>{} : QList<int>{1});
        QCOMPARE(score(), juste ? QStringLiteral("1/1") : QStringLiteral("0/1"));
        QCOMPARE(verdict(), juste ? QStringLiteral("Bonne réponse !") : QStringLiteral("Non, correction :"));
        // Green (0, 128, 0) for a right answer and red for a wrong one.
        QCOMPARE(verdictColour(), juste ? QColor(0, 128, 0) : QColor(255, 0, 0));
        QCOMPARE(memo(), juste ? bonne : mauvaise);
        QVERIFY(feedback->isVisible());
    }

    // Five questions asked in a drawn order; three right answers. The texts and the wrong-answer
    // list follow the record shown at each position, not the position.
    void aWholeQuiz()
    {
        QList<Question> questions;
        for (int r = 1; r <= 5; ++r)
            questions.append({QStringLiteral("Question %1").arg(r), {"a", "b", "c"}, QStringLiteral("1"), QStringLiteral("ET"),
                              QStringLiteral("Juste %1").arg(r), QStringLiteral("Faux %1").arg(r)});
        // Position k shows record ordre[k - 1], e.g. position 2 shows record 4.
        const QList<int> ordre{2, 4, 1, 5, 3};
        charger(questions, ordre);

        struct Pas {
            bool juste;
            QString score;
            QList<int> erreurs;
        };
        // The wrong answers at positions 2 and 4 show records 4 and 5, so the list grows {4} then
        // {4, 5}, while the score counts right answers over positions graded.
        const Pas pas[] = {{true, "1/1", {}}, {false, "1/2", {4}}, {true, "2/3", {4}}, {false, "2/4", {4, 5}}, {true, "3/5", {4, 5}}};
        for (int k = 1; k <= 5; ++k) {
            const Pas &p = pas[k - 1];
            const int r = ordre[k - 1];
            poser(k);
            // Every key is "1", so box 1 is right and box 2 is wrong.
            cocher(p.juste ? 1 : 2);
            corriger();
            QCOMPARE(score(), p.score);
            QCOMPARE(erreurs(), p.erreurs);
            // The memo names the record, not the position, e.g. "Faux 4" at position 2.
            QCOMPARE(memo(), QStringLiteral("%1 %2").arg(p.juste ? "Juste" : "Faux").arg(r));
            QCOMPARE(verdict(), p.juste ? QStringLiteral("Bonne réponse !") : QStringLiteral("Non, correction :"));
            QVERIFY(feedback->isVisible());

            // While the verdict is shown the boxes still work, but grade nothing.
            cocher(3);
            // Box 3 adds 4 to the mask: 1 + 4 = 5 after a right answer, 2 + 4 = 6 after a wrong
            // one.
            QCOMPARE(etat().ReponseUtilisateur.texte(), p.juste ? QByteArray("5") : QByteArray("6"));
            QCOMPARE(score(), p.score);
            QCOMPARE(erreurs(), p.erreurs);
            QCOMPARE(verdict(), p.juste ? QStringLiteral("Bonne réponse !") : QStringLiteral("Non, correction :"));

            QVERIFY(inQuiz(QStringLiteral("EzRgnBtn3"))->isHidden());
            // Closing the verdict is what brings back the next-question button.
            fermer();
            QVERIFY(feedback->isHidden());
            QVERIFY(!inQuiz(QStringLiteral("EzRgnBtn3"))->isHidden());
        }
        // Positions 1, 3 and 5 were answered right and 2 and 4 wrong.
        QCOMPARE(etat().NbBonnes, 3);
        QCOMPARE(etat().NbErreurs, 2);
    }

    // No question current: the correction button goes away and nothing is graded.
    void noQuestionCurrent_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("position");
        QTest::newRow("ready after a load") << 3 << 0;
        QTest::newRow("past the last question") << 3 << 4;
        QTest::newRow("below zero") << 3 << -1;
        // With no quiz read there is no question even at position 1.
        QTest::newRow("no quiz read") << 0 << 0;
        QTest::newRow("no quiz read, position 1") << 0 << 1;
    }
    void noQuestionCurrent()
    {
        QFETCH(int, questions);
        QFETCH(int, position);
        // This local list hides the `quiz` member inside this function only; the helpers still use
        // the window.
        QList<Question> quiz;
        for (int r = 1; r <= questions; ++r)
            quiz.append({QStringLiteral("Q%1").arg(r), {"a"}, QStringLiteral("1"), QStringLiteral("OU"), QStringLiteral("Oui"), QStringLiteral("Non")});
        // charger() checks that a record was read per question, so it is skipped when there are
        // none and the state stays as init() left it.
        if (questions > 0)
            charger(quiz);
        poser(position);
        // Left from an earlier quiz: a correction would change every one of them.
        etat().NbBonnes = 2;
        etat().NbErreurs = 1;
        etat().Erreurs[1] = 3;
        etat().Erreurs[2] = 0;
        etat().CleCourante = engine::ShortString<2>::depuis("9");
        etat().ConditionCourante = engine::ShortString<2>::depuis("ET");
        etat().ReponseUtilisateur = engine::ShortString<2>::depuis("7");
        inQuiz<TLabel>(QStringLiteral("DRLabel7"))->setText(QStringLiteral("2/3"));

        corriger();
        QVERIFY(inQuiz(QStringLiteral("EzRgnBtn5"))->isHidden());
        QCOMPARE(etat().NbBonnes, 2);
        QCOMPARE(etat().NbErreurs, 1);
        QCOMPARE(etat().Erreurs[1], 3);
        QCOMPARE(etat().Erreurs[2], 0);
        QCOMPARE(etat().CleCourante.texte(), QByteArray("9"));
        QCOMPARE(etat().ConditionCourante.texte(), QByteArray("ET"));
        QCOMPARE(etat().ReponseUtilisateur.texte(), QByteArray("7"));
        QCOMPARE(score(), QStringLiteral("2/3"));
        QVERIFY(feedback->isHidden());
        // The memo still holds "Memo1", so the feedback window was never filled.
        QCOMPARE(memo(), QStringLiteral("Memo1"));
    }

    // The list has room for one wrong answer per question; a count beyond it writes nothing past it.
    void wrongAnswerListNeverOverflows()
    {
        charger({{QStringLiteral("Q"), {"a", "b"}, QStringLiteral("1"), QStringLiteral("ET"), QStringLiteral("Oui"), QStringLiteral("Non")}});
        // The count is set to the list's full capacity and every slot to 7, so any write into the
        // list shows up.
        etat().NbErreurs = engine::MaxQuestions;
        for (int e = 1; e <= engine::MaxQuestions; ++e)
            etat().Erreurs[size_t(e)] = 7;
        poser(1);
        cocher(2);
        corriger();
        // The count still goes up past the capacity while the list keeps its 7s.
        QCOMPARE(etat().NbErreurs, engine::MaxQuestions + 1);
        QCOMPARE(erreurs(), QList<int>(engine::MaxQuestions, 7));
        // Box 2 gives mask "2"; it is still intact, so no record number was written past the list.
        QCOMPARE(etat().ReponseUtilisateur.texte(), QByteArray("2")); // what lies after the list
        QCOMPARE(verdict(), QStringLiteral("Non, correction :"));
        QCOMPARE(memo(), QStringLiteral("Non"));
    }

    // Without the feedback window the correction says so and counts nothing.
    void withoutTheFeedbackWindow()
    {
        charger({{QStringLiteral("Q"), {"a"}, QStringLiteral("1"), QStringLiteral("ET"), QStringLiteral("Oui"), QStringLiteral("Non")}});
        // With the window gone, Form-level lookups into it would abort, so only the quiz window is
        // read after this point.
        feedback.reset();
        QStringList boxes;
        // Captures the text of each message box instead of showing it.
        setBoxHook([&](BoxKind, const QString &, const QString &text) { boxes << text; });
        poser(1);
        cocher(1);
        corriger();
        QCOMPARE(boxes.size(), 1);
        // The message names the correction window in French, as the program's texts are.
        QVERIFY(boxes[0].contains(QStringLiteral("fenêtre de correction")));
        QCOMPARE(etat().NbBonnes + etat().NbErreurs, 0);
        QCOMPARE(score(), QStringLiteral("0/0"));
    }

    // Over the quiz window at their design places: the window comes to the front at every
    // correction, also when it is still shown behind the quiz window.
    void comesToTheFront()
    {
        charger({{QStringLiteral("Q1"), {"a", "b"}, QStringLiteral("1"), QStringLiteral("ET"), QStringLiteral("Oui"),
                  QStringLiteral("La première proposition était la bonne : le sacre de Charlemagne eut lieu en l'an 800.")},
                 {QStringLiteral("Q2"), {"a", "b"}, QStringLiteral("2"), QStringLiteral("ET"), QStringLiteral("Parfait !"),
                  QStringLiteral("Non")}});
        // The design position, on which the band's overlap with the quiz window depends.
        QCOMPARE(quiz->pos(), QPoint(12, 49));
        const QRect band(140, 6, 100, 12); // sky-blue frame, over the quiz window's picture area
        // The band's bottom-right corner, placed at the feedback window's top-left, must fall
        // inside the quiz window; otherwise the screen comparison could not show which window is
        // in front.
        QVERIFY(quiz->geometry().contains(feedback->geometry().topLeft() + QPoint(band.right(), band.bottom())));

        poser(1);
        cocher(2);
        corriger();
        // The correction shows the window at its design place.
        QCOMPARE(feedback->pos(), QPoint(1, 180));
        QVERIFY(QTest::qWaitForWindowExposed(feedback.get()));
        // Retried until the screen over the band matches the window's own rendering, i.e. until
        // the feedback window is on top there.
        QTRY_COMPARE(seen(band), drawn(band));
        QTRY_COMPARE(QApplication::activeWindow(), feedback.get());

        // The verdict is seen in its colour on the screen.
        const QRect label = inFeedback("Label1")->geometry();
        // Looks for an exact pixel of the colour in the label's screen area; anti-aliased pixels
        // may differ, but the solid text is enough to find one.
        auto colourSeen = [&](const QColor &c) {
            const QImage shot = seen(label);
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    if (shot.pixelColor(x, y) == c)
                        return true;
            return false;
        };
        QTRY_VERIFY(colourSeen(QColor(255, 0, 0)));
        // The first answer was wrong, so no green may show.
        QVERIFY(!colourSeen(QColor(0, 128, 0)));
        // Keeps a screenshot of the desktop's top-left area in the build folder; it checks
        // nothing.
        QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 870, 590).save(QStringLiteral(PROJECT_BINARY_DIR "/feedback_over_quiz.png"));

        // The quiz window brought above it, then a second correction while it is still shown.
        quiz->raise();
        quiz->activateWindow();
        QTRY_VERIFY(seen(band) != drawn(band));
        poser(2);
        cocher(2);
        // Question 2's key is "2", so box 2 is right this time.
        corriger();
        QCOMPARE(verdict(), QStringLiteral("Bonne réponse !"));
        QCOMPARE(memo(), QStringLiteral("Parfait !"));
        QTRY_COMPARE(seen(band), drawn(band));
        QTRY_COMPARE(QApplication::activeWindow(), feedback.get());
        QTRY_VERIFY(colourSeen(QColor(0, 128, 0)));
        // One wrong answer, then one right one.
        QCOMPARE(score(), QStringLiteral("1/2"));
    }
};

QTEST_MAIN(TestGradingWindow)
#include "TestGradingWindow.moc"
