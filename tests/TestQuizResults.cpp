/*
 * Checks the quiz result functions against a QuizState built from five serialized question
 * records. Before each test function or data row, init builds a fresh state and copies each
 * record's bytes into the 1-based Enregistrements slots 1 to 5. Percentage, pass flag and verdict
 * are checked as a chain, because the verdict is computed from the rounded percentage. The summary
 * and correction tests then set NbQuestions, NbErreurs, TitreQCM and the 1-based Erreurs list, and
 * compare the produced line lists word for word.
 */
#include "quiz_player/Results.h"
#include "tools/quizwriter/QuizWriter.h"

#include <QtTest>
#include <cstring>
#include <memory>

using namespace engine;
using quizwriter::Question;

namespace {
// Rule of 66 dashes that both the summary and the correction place between their sections.
const QString kSep(66, QLatin1Char('-'));
// Four lines that every correction starts with, even when NbErreurs is 0 (see
// reportWithoutWrongAnswers).
const QStringList kDebutCorrection{kSep, QStringLiteral("Correction des questions "), kSep, QString()};

// Records 1..5 of the report fixture.
const QList<Question> kQuiz{
    {QStringLiteral("Où vit le bœuf ?"),
     {QStringLiteral("Dans l'étable"), QStringLiteral("Au pré"), QStringLiteral("À la ferme"),
      QStringLiteral("Chez l'éleveur"), QStringLiteral("Dans le champ")},
     QStringLiteral("31"), QStringLiteral("ET")},
    {QStringLiteral("Combien font 2 + 2 ?"),
     {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("quatre"), QStringLiteral("22")},
     QStringLiteral("5"), QStringLiteral("OU")},
    {QStringLiteral("Question sans bonne réponse"), {QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("0"),
     QString()},
    {QString(), {QStringLiteral("a")}, QStringLiteral("1"), QStringLiteral("ET")},
    {QStringLiteral("Proposition vide"), {QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("d")},
     QStringLiteral("12"), QStringLiteral("et")},
};
} // namespace

// The fixture owns one QuizState through q; init replaces it, so no test sees the NbErreurs,
// Erreurs or TitreQCM values that an earlier test wrote.
class TestQuizResults : public QObject {
    Q_OBJECT

    std::unique_ptr<QuizState> q;

private slots:
    // Qt Test calls this before every test function and before each data row, so each case starts
    // from the same five records.
    void init()
    {
        // A new state starts every test with NbErreurs and the Erreurs slots at their defaults;
        // the tests below rely on NbErreurs being 0 unless they set it.
        q = std::make_unique<QuizState>();
        for (qsizetype r = 0; r < kQuiz.size(); ++r)
            std::memcpy(static_cast<void *>(&q->Enregistrements[size_t(r + 1)]),
                        quizwriter::enregistrement(kQuiz[r]).constData(), sizeof(TEnregistrementQCM));
        // NbQuestions is 5 here; summary overrides it with its own row value.
        q->NbQuestions = int(kQuiz.size());
    }

    // The rows pin down how halves are rounded and where the pass mark lies: 62.5→62, 87.5→88,
    // 72.5→72, 67.5→68, 97.5→98 and 2.5→2 all round a half to the even neighbour, while 70 fails
    // and 71 passes, so passing needs more than 70.
    void percentage_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("erreurs");
        QTest::addColumn<int>("pourcentage");
        QTest::addColumn<bool>("reussite");
        // (10 − 3) / 10 = 70 % exactly, which is still a failure.
        QTest::newRow("10 and 3: 70 is a failure") << 10 << 3 << 70 << false;
        // (8 − 3) / 8 = 62.5, and the half goes down to the even 62.
        QTest::newRow("8 and 3: 62.5 down to 62") << 8 << 3 << 62 << false;
        QTest::newRow("8 and 1: 87.5 up to 88") << 8 << 1 << 88 << true;
        QTest::newRow("40 and 11: 72.5 down to 72") << 40 << 11 << 72 << true;
        QTest::newRow("40 and 13: 67.5 up to 68") << 40 << 13 << 68 << false;
        QTest::newRow("40 and 1: 97.5 up to 98") << 40 << 1 << 98 << true;
        QTest::newRow("40 and 39: 2.5 down to 2") << 40 << 39 << 2 << false;
        QTest::newRow("27 and 8: 70.37 is 70") << 27 << 8 << 70 << false;
        QTest::newRow("7 and 2: 71.43 is 71") << 7 << 2 << 71 << true;
        // (3 − 1) / 3 = 66.67, which rounds to 67 as usual and fails.
        QTest::newRow("3 and 1: 66.67 is 67") << 3 << 1 << 67 << false;
        QTest::newRow("no wrong answer") << 13 << 0 << 100 << true;
        // 100 wrong out of 100 gives 0 %.
        QTest::newRow("all wrong") << 100 << 100 << 0 << false;
    }
    // The rounded percentage from the first check feeds Reussite and TexteVerdict, so both are
    // tested on the value the program would show.
    void percentage()
    {
        QFETCH(int, questions);
        QFETCH(int, erreurs);
        QFETCH(int, pourcentage);
        QFETCH(bool, reussite);
        QCOMPARE(PourcentageReussite(questions, erreurs), pourcentage);
        QCOMPARE(Reussite(pourcentage), reussite);
        QCOMPARE(TexteVerdict(pourcentage), reussite
                                                ? QStringLiteral("Ce QCM est terminé avec succès.")
                                                : QStringLiteral("Reportez-vous à la correction : cliquez sur BILAN."));
    }

    void summary_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("erreurs");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QStringList>("lignes");
        // (10 − 3) / 10 gives the 70 % on the last line, and the title is appended after
        // "Résultats du QCM : ".
        QTest::newRow("ten and three") << 10 << 3 << "Quiz1"
                                       << QStringList{"Résultats du QCM : Quiz1",
                                                      "",
                                                      kSep,
                                                      "Ce QCM comporte 10 questions. ",
                                                      "",
                                                      "Vous n'avez pas répondu ",
                                                      "correctement à 3 questions.",
                                                      kSep,
                                                      "",
                                                      "Votre pourcentage de réussite",
                                                      "est donc de 70 %."};
        // The counts keep "questions" whatever the number, and an empty title leaves the heading
        // ending in ": ".
        QTest::newRow("one question keeps the plural")
            << 1 << 0 << ""
            << QStringList{"Résultats du QCM : ",
                           "",
                           kSep,
                           "Ce QCM comporte 1 questions. ",
                           "",
                           "Vous n'avez pas répondu ",
                           "correctement à 0 questions.",
                           kSep,
                           "",
                           "Votre pourcentage de réussite",
                           "est donc de 100 %."};
        // With no questions, the summary is cut to three lines whatever the title or error count,
        // so no percentage is computed from zero questions.
        QTest::newRow("no question") << 0 << 0 << "Quiz1" << QStringList{"Pas de QCM !! ", "", kSep};
    }
    void summary()
    {
        QFETCH(int, questions);
        QFETCH(int, erreurs);
        QFETCH(QString, titre);
        QFETCH(QStringList, lignes);
        // Overrides the 5 set in init, so the record fixture plays no part in the summary.
        q->NbQuestions = questions;
        q->NbErreurs = erreurs;
        q->TitreQCM = titre;
        QCOMPARE(LignesBilan(*q), lignes);
    }

    // The block of one wrong answer, after the four opening lines.
    void reportBlock_data()
    {
        // The column is a record number that reportBlock puts in Erreurs[1]; the expected blocks
        // show the key read as a bit mask, with proposition i shown when bit i − 1 is set.
        QTest::addColumn<int>("enregistrement");
        QTest::addColumn<QStringList>("bloc");
        // Key 31 has its five low bits set, so all five propositions are right; they are listed
        // from the highest number down, and only an upper-case "ET" gives the "Toutes…" sentence.
        QTest::newRow("key 31, ET")
            << 1
            << QStringList{"Question N° 1",
                           kSep,
                           "",
                           "Question :Où vit le bœuf ?",
                           "",
                           "Bonne(s) réponse(s) :",
                           "Proposition 5 :Dans le champ",
                           "Proposition 4 :Chez l'éleveur",
                           "Proposition 3 :À la ferme",
                           "Proposition 2 :Au pré",
                           "Proposition 1 :Dans l'étable",
                           "",
                           "Condition de validité : ET",
                           "Toutes les bonnes propositions doivent être sélectionnées.",
                           "",
                           kSep};
        // Key 5 is binary 101, so propositions 1 and 3 are right, listed as 3 then 1, with the "Au
        // moins une…" sentence for OU.
        QTest::newRow("key 5, OU") << 2
                                   << QStringList{"Question N° 2",
                                                  kSep,
                                                  "",
                                                  "Question :Combien font 2 + 2 ?",
                                                  "",
                                                  "Bonne(s) réponse(s) :",
                                                  "Proposition 3 :quatre",
                                                  "Proposition 1 :4",
                                                  "",
                                                  "Condition de validité : OU",
                                                  "Au moins une des bonne propositions doit être sélectionnée.",
                                                  "",
                                                  kSep};
        // Key 0 selects no proposition, so the heading is followed straight by the blank line, and
        // an empty condition falls back to the "Au moins une…" sentence.
        QTest::newRow("key 0, empty condition")
            << 3
            << QStringList{"Question N° 3",
                           kSep,
                           "",
                           "Question :Question sans bonne réponse",
                           "",
                           "Bonne(s) réponse(s) :",
                           "",
                           "Condition de validité : ",
                           "Au moins une des bonne propositions doit être sélectionnée.",
                           "",
                           kSep};
        // Key 12 is binary 1100, so propositions 3 and 4 are right; the empty proposition 3 still
        // gets its line, and a lower-case "et" does not count as ET.
        QTest::newRow("empty right proposition, lower-case et")
            << 5
            << QStringList{"Question N° 5",
                           kSep,
                           "",
                           "Question :Proposition vide",
                           "",
                           "Bonne(s) réponse(s) :",
                           "Proposition 4 :d",
                           "Proposition 3 :",
                           "",
                           "Condition de validité : et",
                           "Au moins une des bonne propositions doit être sélectionnée.",
                           "",
                           kSep};
        // Record 4 has an empty question text, so it adds no block and the correction holds only
        // its four opening lines.
        QTest::newRow("empty question") << 4 << QStringList{};
    }
    void reportBlock()
    {
        QFETCH(int, enregistrement);
        QFETCH(QStringList, bloc);
        // One wrong answer; Erreurs is indexed from 1, matching Enregistrements.
        q->NbErreurs = 1;
        q->Erreurs[1] = enregistrement;
        // The expected output is the common opening followed by the single block.
        QCOMPARE(LignesCorrection(*q), kDebutCorrection + bloc);
    }

    // Record numbers in the order of correction; the empty question and stale entries give nothing.
    void reportFollowsTheOrderOfCorrection()
    {
        // Only the first four Erreurs entries are read; the fifth is beyond NbErreurs.
        q->NbErreurs = 4;
        // Blocks follow the order of Erreurs (5, 4, 2, 1), not the record order.
        q->Erreurs[1] = 5;
        // Record 4 has an empty question, so it adds no title to the output.
        q->Erreurs[2] = 4;
        q->Erreurs[3] = 2;
        q->Erreurs[4] = 1;
        // It is past NbErreurs, so record 3 must not appear in the result.
        q->Erreurs[5] = 3; // from an earlier run
        QStringList titres;
        // Each block starts with a "Question N° n" line, so collecting those lines gives the order
        // of the blocks.
        for (const QString &ligne : LignesCorrection(*q))
            if (ligne.startsWith(QStringLiteral("Question N° ")))
                titres << ligne;
        QCOMPARE(titres, (QStringList{"Question N° 5", "Question N° 2", "Question N° 1"}));
    }

    void reportWithoutWrongAnswers()
    {
        // NbErreurs is still 0 from init, so this entry must be ignored.
        q->Erreurs[1] = 1; // stale
        QCOMPARE(LignesCorrection(*q), kDebutCorrection);
    }
};

// Runs the tests under a QCoreApplication, since none of them creates a widget; the .moc include
// is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestQuizResults)
#include "TestQuizResults.moc"
