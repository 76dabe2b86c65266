/*
 * Exercises the quiz engine's file reading, question ordering, random generator and field
 * scrambling through QtTest. Each test gets a fresh QuizState and a box hook that records dialogs
 * instead of showing them. Quizzes are built in memory by the quizwriter helpers and written into
 * a temporary folder. They then go through Lecture_des_enregistrements and then
 * Preparation_des_questions, the same order the player uses. Read tests compare Compteur,
 * NbQuestions, the record slots and Ordre with a copy taken before the call, so a failed or
 * refused read can be seen to leave the earlier quiz in place. Ordering tests fill slots directly
 * and pin exact orders and generator states.
 */
#include "FailingReads.h"
#include "platform/forms/Dialogs.h"
#include "quiz_player/QuizEngine.h"
#include "tools/quizwriter/QuizWriter.h"

#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/stat.h>

using namespace engine;
using platform::forms::BoxKind;
using quizwriter::Question;

namespace {

// Builds question k with two propositions, key "1" and condition "ET", so the records differ only
// by their question text.
Question questionNumero(int k)
{
    return {QStringLiteral("Question %1").arg(k), {QStringLiteral("oui"), QStringLiteral("non")},
            QStringLiteral("1"), QStringLiteral("ET")};
}

QList<Question> questionsNumerotees(int n)
{
    QList<Question> questions;
    for (int k = 1; k <= n; ++k)
        questions.append(questionNumero(k));
    return questions;
}

// One question per text, each with a single proposition, key "1" and condition "OU"; empty texts
// are kept so that recount can see where the count stops.
QList<Question> questionsDeTextes(const QStringList &textes)
{
    QList<Question> questions;
    for (const QString &t : textes)
        questions.append({t, {QStringLiteral("oui")}, QStringLiteral("1"), QStringLiteral("OU")});
    return questions;
}

// How many generator values lead from the start state 0 to `graine` (-1 when more than a million).
int tiragesDepuisZero(uint32_t graine)
{
    uint32_t g = 0;
    for (int k = 0; k < 1'000'000; ++k) {
        if (g == graine)
            return k;
        Tirage(g);
    }
    return -1;
}

// A store of n questions without going through a file.
void remplirQuestions(QuizState &q, int n)
{
    // Slots start at index 1, matching the 1-based Ordre entries; slot 0 is left as it was, and
    // Compteur is not set, unlike in a real read.
    for (int k = 1; k <= n; ++k)
        std::memcpy(static_cast<void *>(&q.Enregistrements[size_t(k)]),
                    quizwriter::enregistrement(questionNumero(k)).constData(), sizeof(TEnregistrementQCM));
    q.NbQuestions = n;
}

QList<int> ordre(const QuizState &q, int n)
{
    // Ordre is 1-based, so positions 1..n are copied and index 0 is skipped.
    return QList<int>(q.Ordre.begin() + 1, q.Ordre.begin() + 1 + n);
}

bool memesEnregistrements(const QuizState &a, const QuizState &b)
{
    // Compares the whole slot array byte for byte, including slot 0 and every slot past
    // NbQuestions.
    return std::memcmp(a.Enregistrements.data(), b.Enregistrements.data(), sizeof a.Enregistrements) == 0;
}

} // namespace

// The temporary folder lives for the whole run, so files written by one test stay until the test
// object is destroyed. QuizState and the box list are renewed before each test by init.
class TestQuizEngine : public QObject {
    Q_OBJECT

    QTemporaryDir dossier;
    std::unique_ptr<QuizState> q;
    // Kind and text of each box the engine asked for, in call order; most tests expect it to stay
    // empty.
    QList<std::pair<BoxKind, QString>> boites;

    QString fichier(const QString &nom, const QByteArray &octets)
    {
        const QString chemin = dossier.filePath(nom);
        quizwriter::ecrireFichier(chemin, octets);
        return chemin;
    }

    // Same order as the player: the read fills the slots, then the preparation builds Ordre and
    // resets Compteur to 0.
    void charger(const QString &chemin, bool aleatoire)
    {
        q->FichierQCM = chemin;
        Lecture_des_enregistrements(*q);
        Preparation_des_questions(*q, aleatoire);
    }

private slots:
    void initTestCase() { QVERIFY(dossier.isValid()); }

    void init()
    {
        q = std::make_unique<QuizState>();
        boites.clear();
        // Replaces dialogs with a recorder, so that a test never waits on a box and can check what
        // would have been shown.
        platform::forms::setBoxHook(
            [this](BoxKind kind, const QString &, const QString &texte) { boites.append({kind, texte}); });
    }

    // Clears the hook so the lambda, which captures this, is not called once the test is over.
    void cleanup() { platform::forms::setBoxHook({}); }

    // Each row: a stored field (length byte first) and its plain text, both ways where it fits.
    void scrambling_data()
    {
        QTest::addColumn<int>("capacite");
        QTest::addColumn<QByteArray>("stocke");
        QTest::addColumn<QByteArray>("clair");
        QTest::newRow("condition ET") << 2 << QByteArray::fromHex("024599") << QByteArray("ET");
        QTest::newRow("key 5 in clear") << 2 << QByteArray::fromHex("0135") << QByteArray("5");
        QTest::newRow("key 31") << 2 << QByteArray::fromHex("023364") << QByteArray("31");
        QTest::newRow("abc") << 255 << QByteArray::fromHex("0361c326") << QByteArray("abc");
        QTest::newRow("empty") << 255 << QByteArray::fromHex("00") << QByteArray();
        QTest::newRow("sums wrap past 255") << 255 << QByteArray::fromHex("03ff00e9")
                                            << QByteArray::fromHex("ff01e9");
        // A length byte above Capacite is expected to read as exactly Capacite characters; the
        // round trip below is skipped for such rows.
        QTest::newRow("length byte above a key's capacity") << 2 << QByteArray::fromHex("c83364")
                                                            << QByteArray("31");
        QTest::newRow("length byte above a picture name's capacity")
            << 50 << QByteArray::fromHex("ff") + QByteArray(50, 'a') << QByteArray(1, 'a') + QByteArray(49, '\0');
    }
    void scrambling()
    {
        QFETCH(int, capacite);
        QFETCH(QByteArray, stocke);
        QFETCH(QByteArray, clair);
        // champ is taken by value, so each call starts from a zeroed ShortString of the chosen
        // capacity; the stored bytes, length byte included, are copied straight into Octets.
        auto verifier = [&](auto champ) {
            std::memcpy(champ.Octets, stocke.constData(), size_t(stocke.size()));
            const auto avant = champ;
            QCOMPARE(TexteClair(champ), clair);
            // Decoding must leave the field it reads byte for byte unchanged.
            QVERIFY(std::memcmp(&avant, &champ, sizeof champ) == 0);
            // Only a length that fits can be rebuilt: depuis followed by Crypt must give back the
            // stored bytes exactly.
            if (uint8_t(stocke[0]) <= champ.Capacite) {
                auto ecrit = decltype(champ)::depuis(clair);
                Crypt(ecrit, ecrit.longueur());
                QCOMPARE(QByteArray(reinterpret_cast<const char *>(ecrit.Octets), stocke.size()), stocke);
            }
        };
        // The capacity is a template argument, so the row's number picks one of three
        // instantiations of the same lambda.
        if (capacite == 2)
            verifier(ShortString<2>{});
        else if (capacite == 50)
            verifier(ShortString<50>{});
        else
            verifier(ShortString<255>{});
    }

    void cryptThenDeCryptGivesBackEveryLength()
    {
        // Tries every length from 0 to 255, with bytes spread over the whole 0..255 range by the
        // formula.
        for (int longueur = 0; longueur <= 255; ++longueur) {
            QByteArray texte(longueur, Qt::Uninitialized);
            for (int i = 0; i < longueur; ++i)
                texte[i] = char((i * 97 + longueur * 31 + 200) & 0xff);
            ShortString<255> s = ShortString<255>::depuis(texte);
            Crypt(s, s.longueur());
            QCOMPARE(s.longueur(), longueur);
            // Crypt keeps the length and leaves the first text byte s[1] as it was, so lengths 0
            // and 1 come out unchanged.
            if (longueur <= 1)
                QCOMPARE(s.texte(), texte);
            else
                QCOMPARE(s[1], uint8_t(texte[0]));
            DeCrypt(s, s.longueur());
            QCOMPARE(s.texte(), texte);
        }
    }

    void readsWholeRecords_data()
    {
        QTest::addColumn<int>("enregistrements");
        QTest::addColumn<int>("octetsEnPlus");
        QTest::addColumn<int>("attendus");
        // Reading stops at 100 records, and bytes after the last whole record are ignored, so 150
        // records give 100 and a partial trailing record adds nothing.
        QTest::newRow("three records") << 3 << 0 << 3;
        QTest::newRow("trailing bytes ignored") << 2 << 100 << 2;
        QTest::newRow("one byte short of a second record") << 1 << 2107 << 1;
        QTest::newRow("a hundred") << 100 << 0 << 100;
        QTest::newRow("a hundred and fifty") << 150 << 0 << 100;
        QTest::newRow("a hundred and one and a half") << 101 << 1054 << 100;
    }
    void readsWholeRecords()
    {
        QFETCH(int, enregistrements);
        QFETCH(int, octetsEnPlus);
        QFETCH(int, attendus);
        QByteArray octets = quizwriter::fichierQCM(questionsNumerotees(enregistrements));
        // The filler is non-zero, so ignored bytes would show if the read took them.
        octets += QByteArray(octetsEnPlus, '\x5a');
        q->FichierQCM = fichier(QStringLiteral("lu.qcm"), octets);

        Lecture_des_enregistrements(*q);
        // After the read, Compteur equals the number of records read; the preparation below brings
        // it back to 0.
        QCOMPARE(q->Compteur, attendus);
        QCOMPARE(q->NbQuestions, attendus);
        for (int k = 1; k <= attendus; ++k)
            QCOMPARE(TexteClair(q->Enregistrements[size_t(k)].Question), QByteArray("Question ") + QByteArray::number(k));
        // Slot 0 is expected to hold a copy of the last record read.
        QVERIFY(std::memcmp(&q->Enregistrements[0], &q->Enregistrements[size_t(attendus)], sizeof(TEnregistrementQCM)) == 0);
        QVERIFY(boites.isEmpty());

        Preparation_des_questions(*q, false);
        QCOMPARE(q->Compteur, 0);
        QCOMPARE(q->NbQuestions, attendus);
    }

    // A failed read keeps the quiz read before: slots, question count and order.
    void failedReadKeepsTheStore_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<bool>("erreur");
        QTest::newRow("empty file") << "vide" << true;
        QTest::newRow("one byte short of a record") << "court" << true;
        QTest::newRow("missing file") << "absent" << false;
        QTest::newRow("a folder") << "dossier" << false;
        QTest::newRow("a named pipe") << "tube" << false;
    }
    void failedReadKeepsTheStore()
    {
        QFETCH(QString, cas);
        QFETCH(bool, erreur);
        // A ten-question quiz is loaded first, so a failed read has something to keep; the copy is
        // the state to compare with.
        charger(fichier(QStringLiteral("dix.qcm"), quizwriter::fichierQCM(questionsNumerotees(10))), true);
        const auto avant = std::make_unique<QuizState>(*q);

        QString chemin = dossier.filePath(cas);
        // Each case makes its own kind of path: an empty file, a file one byte short of a record,
        // a folder or a named pipe; "absent" creates nothing.
        if (cas == "vide")
            fichier(cas, {});
        else if (cas == "court")
            fichier(cas, quizwriter::fichierQCM(questionsNumerotees(1)).chopped(1));
        else if (cas == "dossier")
            QVERIFY(QDir(dossier.path()).mkpath(cas));
        else if (cas == "tube")
            QCOMPARE(mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
        q->FichierQCM = chemin;

        QString message;
        try {
            Lecture_des_enregistrements(*q);
        } catch (const platform::forms::EInOutError &e) {
            message = QString::fromUtf8(e.what());
        }
        // Only truncated data raises EInOutError; a missing file, a folder or a pipe is passed
        // over silently, without a box either.
        QCOMPARE(message, erreur ? QStringLiteral("Lecture au-delà de la fin de fichier") : QString());
        QVERIFY(boites.isEmpty());
        // Compteur goes from 0 to 1 even though the read fails, while the count, the order and the
        // slots stay as they were.
        QCOMPARE(q->Compteur, 1);
        QCOMPARE(q->NbQuestions, 10);
        QCOMPARE(q->Ordre, avant->Ordre);
        QVERIFY(memesEnregistrements(*q, *avant));
        if (!erreur) { // the preparation that follows orders the quiz still in memory
            Preparation_des_questions(*q, false);
            QCOMPARE(q->NbQuestions, 10);
            QCOMPARE(q->Compteur, 0);
        }
    }

    // A read that fails, at the first record or partway, is reported with the system's message
    // and changes nothing but Compteur; reads that come in pieces or are interrupted are whole.
    void readFailures_data()
    {
        QTest::addColumn<QString>("file"); // empty: a file of ten records
        QTest::addColumn<qint64>("failAt"); // bytes read before the failure, -1: none
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("piece");
        QTest::addColumn<bool>("interruptFirst");
        QTest::addColumn<int>("read"); // records read; -1: the read fails with `error`
        // Offsets count whole records of sizeof(TEnregistrementQCM) bytes, so 2 * r + 700 fails
        // inside the third record.
        constexpr qint64 r = sizeof(TEnregistrementQCM);
        // A system file whose read is refused with EIO; no seam is installed for this row.
        QTest::newRow("refused by the system") << "/proc/self/mem" << qint64(-1) << EIO << 4096 << false << -1;
        QTest::newRow("fails at the first read") << "" << qint64(0) << EIO << 4096 << false << -1;
        QTest::newRow("fails after two records") << "" << 2 * r << EIO << int(r) << false << -1;
        QTest::newRow("fails inside the third record") << "" << 2 * r + 700 << EIO << 4096 << false << -1;
        QTest::newRow("fails on the last byte") << "" << 10 * r - 1 << ENXIO << 4096 << false << -1;
        QTest::newRow("fails at the end of the file") << "" << 10 * r << EIO << 4096 << false << -1;
        // Rows with error 0 never fail: reads come back in pieces of at most piece bytes, or the
        // first one is interrupted, and all ten records must still arrive.
        QTest::newRow("in small pieces") << "" << qint64(-1) << 0 << 1000 << false << 10;
        QTest::newRow("interrupted first read") << "" << qint64(-1) << 0 << 4096 << true << 10;
    }
    void readFailures()
    {
        QFETCH(QString, file);
        QFETCH(qint64, failAt);
        QFETCH(int, error);
        QFETCH(int, piece);
        QFETCH(bool, interruptFirst);
        QFETCH(int, read);
        // Three lettered questions are loaded first, so a failed read can be told apart from a
        // read of the ten-question file.
        charger(fichier(QStringLiteral("avant.qcm"), quizwriter::fichierQCM(questionsDeTextes({"a", "b", "c"}))), true);
        const auto avant = std::make_unique<QuizState>(*q);
        q->FichierQCM = file.isEmpty() ? fichier(QStringLiteral("dix.qcm"), quizwriter::fichierQCM(questionsNumerotees(10)))
                                       : file;

        // The seam is set up only for the generated file and stays in scope for the whole read.
        std::optional<FailingReads> reads;
        if (file.isEmpty())
            reads.emplace(failAt, error, size_t(piece), interruptFirst);
        QString message;
        try {
            Lecture_des_enregistrements(*q);
        } catch (const platform::forms::EInOutError &e) {
            message = QString::fromUtf8(e.what());
        }
        QVERIFY(boites.isEmpty());
        if (read < 0) {
            // The expected message is the system's text for the error number, decoded from the
            // local encoding.
            QCOMPARE(message, QString::fromLocal8Bit(std::strerror(error)));
            QCOMPARE(q->Compteur, 1);
            QCOMPARE(q->NbQuestions, 3);
            QCOMPARE(q->Ordre, avant->Ordre);
            QVERIFY(memesEnregistrements(*q, *avant));
        } else {
            QCOMPARE(message, QString());
            QCOMPARE(q->NbQuestions, read);
            // On success, the slot at index read holds the last question of the file.
            QCOMPARE(TexteClair(q->Enregistrements[size_t(read)].Question), "Question " + QByteArray::number(read));
        }
        if (reads)
            QVERIFY(reads->calls > 0); // the reader went through the seam
    }

    void emptyNameShowsTheMessage_data()
    {
        QTest::addColumn<int>("questionsAvant");
        QTest::newRow("no quiz read yet") << 0;
        QTest::newRow("after a quiz") << 4;
    }
    void emptyNameShowsTheMessage()
    {
        QFETCH(int, questionsAvant);
        if (questionsAvant > 0)
            charger(fichier(QStringLiteral("avant.qcm"), quizwriter::fichierQCM(questionsNumerotees(questionsAvant))), false);
        // A position set by hand, to show that an empty name leaves even Compteur as it was.
        q->Compteur = 3; // a position in the quiz
        const auto avant = std::make_unique<QuizState>(*q);
        q->FichierQCM.clear();

        // An empty file name shows a single Message box and returns without throwing.
        Lecture_des_enregistrements(*q);
        QCOMPARE(boites.size(), 1);
        QCOMPARE(boites[0].first, BoxKind::Message);
        QCOMPARE(boites[0].second, QStringLiteral("QCM absent de cette unité."));
        QCOMPARE(q->Compteur, 3);
        QCOMPARE(q->NbQuestions, questionsAvant);
        QVERIFY(memesEnregistrements(*q, *avant));

        // The preparation still runs on the quiz in memory, with zero or four questions, and
        // resets Compteur.
        Preparation_des_questions(*q, false);
        QCOMPARE(q->NbQuestions, questionsAvant);
        QCOMPARE(q->Compteur, 0);
    }

    void recount_data()
    {
        QTest::addColumn<QStringList>("quizAvant");
        QTest::addColumn<QStringList>("quiz");
        QTest::addColumn<int>("attendus");
        const QStringList dix{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        // The count stops before the first empty question text after the first question: a, b, "",
        // d, e gives 2, while an empty first text is still counted and gives 4.
        QTest::newRow("every question asked") << QStringList() << QStringList{"a", "b", "c"} << 3;
        QTest::newRow("empty third question") << QStringList() << QStringList{"a", "b", "", "d", "e"} << 2;
        QTest::newRow("empty last question") << QStringList() << QStringList{"a", "b", ""} << 2;
        QTest::newRow("empty first question") << QStringList() << QStringList{"", "b", "c", "d"} << 4;
        // Slots left by a longer earlier quiz do not raise the count of a shorter quiz read after
        // it.
        QTest::newRow("three after ten") << dix << QStringList{"a", "b", "c"} << 3;
        QTest::newRow("empty second after ten") << dix << QStringList{"a", "", "c"} << 1;
    }
    void recount()
    {
        QFETCH(QStringList, quizAvant);
        QFETCH(QStringList, quiz);
        QFETCH(int, attendus);
        if (!quizAvant.isEmpty())
            charger(fichier(QStringLiteral("avant.qcm"), quizwriter::fichierQCM(questionsDeTextes(quizAvant))), false);
        charger(fichier(QStringLiteral("quiz.qcm"), quizwriter::fichierQCM(questionsDeTextes(quiz))), false);
        QCOMPARE(q->NbQuestions, attendus);
        QCOMPARE(q->Compteur, 0);
        QList<int> fichierOrdre;
        for (int k = 1; k <= attendus; ++k)
            fichierOrdre.append(k);
        // Without random order, the order is the file order 1..count.
        QCOMPARE(ordre(*q, attendus), fichierOrdre);
    }

    void generatorStep()
    {
        uint32_t g = 0;
        // Tirage sets g to g * 134775813 + 1 modulo 2^32 and returns the new g divided by 2^32:
        // from 0 it gives 1, then 134775813 + 1 = 134775814.
        QCOMPARE(Tirage(g), 1.0 / 4294967296.0);
        QCOMPARE(g, 1u);
        QCOMPARE(Tirage(g), 134775814.0 / 4294967296.0);
        QCOMPARE(g, 134775814u);
        g = 0xFFFFFFFFu; // wraps modulo 2^32
        Tirage(g);
        QCOMPARE(g, uint32_t(0xFFFFFFFFull * 134775813ull + 1ull));
    }

    // Positions are rounded multiples of N - 1, halfway values going to the even integer.
    void positionRounding_data()
    {
        QTest::addColumn<uint>("graine");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("position");
        // Worked row: seed 2^30 is 0.25 of the range; times N - 1 = 2 that is 0.5, which rounds to
        // the even 0, so the position is 1.
        QTest::newRow("n=3, 0.5 goes down to 0") << (1u << 30) << 3 << 1;
        QTest::newRow("n=3, just above 0.5") << (1u << 30) + 1 << 3 << 2;
        QTest::newRow("n=3, just below 1.5") << 3u * (1u << 30) - 1 << 3 << 2;
        QTest::newRow("n=3, 1.5 goes up to 2") << 3u * (1u << 30) << 3 << 3;
        QTest::newRow("n=2, 0.5 goes down to 0") << (1u << 31) << 2 << 1;
        QTest::newRow("n=5, 2.5 goes down to 2") << 5u * (1u << 29) << 5 << 3;
        QTest::newRow("n=5, 3.5 goes up to 4") << 7u * (1u << 29) << 5 << 5;
        QTest::newRow("n=5, 1/8 of the range") << (1u << 29) << 5 << 1;
        QTest::newRow("n=100, state 0") << 0u << 100 << 1;
        QTest::newRow("n=100, highest state") << 0xFFFFFFFFu << 100 << 100;
        // With N = 1 the range is 0, so any seed gives position 1.
        QTest::newRow("n=1") << 0xFFFFFFFFu << 1 << 1;
    }
    void positionRounding()
    {
        QFETCH(uint, graine);
        QFETCH(int, n);
        QFETCH(int, position);
        QCOMPARE(PositionTiree(graine, n), position);
    }

    void randomOrderFromAFreshRun_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("attendu");
        QTest::addColumn<int>("tirages"); // -1: not checked
        // tirages is the number of Tirage steps from state 0 that reach the Graine left after the
        // preparation.
        QTest::newRow("N=1") << 1 << QList<int>{1} << 2;
        QTest::newRow("N=3") << 3 << QList<int>{2, 1, 3} << 14;
        QTest::newRow("N=5") << 5 << QList<int>{5, 1, 3, 2, 4} << 40;
        QTest::newRow("N=10") << 10 << QList<int>{1, 8, 5, 7, 9, 2, 4, 3, 10, 6} << -1;
    }
    void randomOrderFromAFreshRun()
    {
        QFETCH(int, n);
        QFETCH(QList<int>, attendu);
        QFETCH(int, tirages);
        remplirQuestions(*q, n);
        // A non-zero Compteur shows that the preparation resets it.
        q->Compteur = 4;
        Preparation_des_questions(*q, true);
        QCOMPARE(ordre(*q, n), attendu);
        QCOMPARE(q->Compteur, 0);
        if (tirages >= 0)
            QCOMPARE(tiragesDepuisZero(q->Graine), tirages);
    }

    void twoRandomPreparationsContinueTheSequence()
    {
        remplirQuestions(*q, 5);
        Preparation_des_questions(*q, true);
        // The second call starts from the Graine left by the first, so the order changes instead
        // of repeating.
        QCOMPARE(ordre(*q, 5), (QList<int>{5, 1, 3, 2, 4}));
        Preparation_des_questions(*q, true);
        QCOMPARE(ordre(*q, 5), (QList<int>{4, 3, 5, 1, 2}));
    }

    void fileOrderLeavesTheGeneratorStill()
    {
        remplirQuestions(*q, 7);
        Preparation_des_questions(*q, true);
        const uint32_t graine = q->Graine;
        QVERIFY(graine != 0);
        q->Compteur = 2;
        // File order neither draws from the generator nor writes Graine.
        Preparation_des_questions(*q, false);
        QCOMPARE(ordre(*q, 7), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(q->Graine, graine);
        QCOMPARE(q->Compteur, 0);
    }

    void noQuestionLeavesTheOrderAlone_data()
    {
        QTest::addColumn<bool>("aleatoire");
        QTest::newRow("file order") << false;
        QTest::newRow("random order") << true;
    }
    void noQuestionLeavesTheOrderAlone()
    {
        QFETCH(bool, aleatoire);
        // Sentinels show that with no question neither Ordre nor Graine is written, while Compteur
        // is still reset.
        q->Ordre.fill(77);
        q->Graine = 12345;
        q->Compteur = 3;
        Preparation_des_questions(*q, aleatoire);
        QCOMPARE(q->NbQuestions, 0);
        QCOMPARE(q->Compteur, 0);
        QCOMPARE(q->Graine, 12345u);
        QVERIFY(std::all_of(q->Ordre.begin(), q->Ordre.end(), [](int32_t v) { return v == 77; }));
    }

    // Every size gives a permutation of 1..N and leaves the entries after N as they were.
    void randomOrderIsAPermutationForEverySize()
    {
        // Every size up to MaxQuestions is tried in turn; remplirQuestions rewrites slots 1..n
        // each time, and Graine carries over from one size to the next.
        for (int n = 1; n <= MaxQuestions; ++n) {
            remplirQuestions(*q, n);
            q->Ordre.fill(-1);
            Preparation_des_questions(*q, true);
            QList<int> tri = ordre(*q, n);
            std::sort(tri.begin(), tri.end());
            for (int k = 1; k <= n; ++k)
                QCOMPARE(tri[k - 1], k);
            for (int k = n + 1; k <= MaxQuestions; ++k)
                QCOMPARE(q->Ordre[size_t(k)], -1);
        }
    }

    void benchmarkReadAndPrepare_data()
    {
        QTest::addColumn<bool>("aleatoire");
        QTest::newRow("file order") << false;
        QTest::newRow("random order") << true;
    }
    void benchmarkReadAndPrepare()
    {
        QFETCH(bool, aleatoire);
        q->FichierQCM = fichier(QStringLiteral("cent.qcm"), quizwriter::fichierQCM(questionsNumerotees(100)));
        // Each iteration reads the file from disk again and prepares again, so the timing covers
        // both steps.
        QBENCHMARK {
            Lecture_des_enregistrements(*q);
            Preparation_des_questions(*q, aleatoire);
        }
        QCOMPARE(q->NbQuestions, 100);
    }
};

QTEST_GUILESS_MAIN(TestQuizEngine)
#include "TestQuizEngine.moc"
