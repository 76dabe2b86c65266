/*
 * Checks the quiz writer's binary record format against the player's reader: each record's byte
 * layout, the two-way Windows-1252 conversion, the inputs the writer refuses with
 * std::logic_error, and round trips through Lecture_des_enregistrements. Data-driven slots pair a
 * _data table with the test of the same name, which fetches each row. The last test also requires
 * the committed sample files to be byte-identical with what fichierQCM produces now, and checks
 * that every sample question can be answered.
 */
#include "quiz_player/Grading.h"
#include "quiz_player/QuizEngine.h"
#include "tools/quizwriter/QuizWriter.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <stdexcept>

using namespace engine;
using quizwriter::Question;

class TestQuizWriter : public QObject {
    Q_OBJECT
private slots:
    // Each field of one written record at its offset: length byte, scrambled text, zeros after.
    void recordLayout_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("largeur");
        QTest::addColumn<QByteArray>("attendu");
        // Offsets add up from the widths: 3 for the header, then eight 256-byte text fields (3,
        // 259, … 1795), then 51 for the picture name at 2051, then 3 each for the key at 2102 and
        // the condition at 2105. That gives 3 + 2048 + 51 + 3 + 3 = 2108 bytes. The header and the
        // unused fifth proposition are expected to be all zero.
        QTest::newRow("Entete") << 0 << 3 << QByteArray();
        QTest::newRow("Question") << 3 << 256 << QByteArray::fromHex("0361c326");
        QTest::newRow("Proposition1") << 259 << 256 << QByteArray::fromHex("0131");
        QTest::newRow("Proposition2") << 515 << 256 << QByteArray::fromHex("02e94a");
        QTest::newRow("Proposition3") << 771 << 256 << QByteArray::fromHex("0133");
        QTest::newRow("Proposition4") << 1027 << 256 << QByteArray::fromHex("0134");
        QTest::newRow("Proposition5") << 1283 << 256 << QByteArray();
        QTest::newRow("TexteBonneReponse") << 1539 << 256 << QByteArray::fromHex("02801c");
        QTest::newRow("TexteMauvaiseReponse") << 1795 << 256 << QByteArray::fromHex("014d");
        QTest::newRow("NomImage") << 2051 << 51 << QByteArray::fromHex("056694f663d3");
        QTest::newRow("CleReponses") << 2102 << 3 << QByteArray::fromHex("023364");
        QTest::newRow("Condition") << 2105 << 3 << QByteArray::fromHex("024599");
    }
    void recordLayout()
    {
        QFETCH(int, offset);
        QFETCH(int, largeur);
        QFETCH(QByteArray, attendu);
        // Fields are given in the Question's order (question, propositions, key, condition, good
        // and bad answer texts, picture). This differs from their order in the record, where the
        // key and condition come last.
        const QByteArray rec = quizwriter::enregistrement(
            {QStringLiteral("abc"),
             {QStringLiteral("1"), QStringLiteral("éa"), QStringLiteral("3"), QStringLiteral("4")},
             QStringLiteral("31"),
             QStringLiteral("ET"),
             QStringLiteral("€œ"),
             QStringLiteral("M"),
             QStringLiteral("f.bmp")});
        QCOMPARE(rec.size(), 2108);
        const QByteArray champ = rec.mid(offset, largeur);
        // The expected bytes are padded with zeros to the field's width, so anything left after
        // the text must be zero.
        QCOMPARE(champ, attendu + QByteArray(largeur - attendu.size(), '\0'));
    }

    void encoding_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QByteArray>("octets");
        QTest::newRow("plain ASCII") << "Quiz 1 ?" << QByteArray("Quiz 1 ?");
        QTest::newRow("Latin-1 letters") << "éÇàÀ" << QByteArray::fromHex("e9c7e0c0");
        QTest::newRow("euro and oe") << "€œŒ" << QByteArray::fromHex("809c8c");
        QTest::newRow("quotes and dashes") << "«’»–…" << QByteArray::fromHex("ab92bb9685");
    }
    void encoding()
    {
        QFETCH(QString, texte);
        QFETCH(QByteArray, octets);
        // Both directions are checked, so each row is also a round trip.
        QCOMPARE(quizwriter::versWindows1252(texte), octets);
        QCOMPARE(DepuisWindows1252(octets), texte);
    }

    // The player's table against the toolkit's own codec, when the toolkit has one.
    void decodingMatchesTheToolkit()
    {
        QStringDecoder qt("windows-1252");
        if (!qt.isValid())
            QSKIP("no windows-1252 codec in this Qt build");
        // Every single byte value, including the control range, must decode the same way as the
        // toolkit's codec.
        for (int b = 0; b < 256; ++b) {
            const QByteArray octet(1, char(b));
            QCOMPARE(DepuisWindows1252(octet), qt.decode(octet).operator QString());
        }
    }

    void refusals_data()
    {
        QTest::addColumn<Question>("question");
        QTest::newRow("character outside Windows-1252") << Question{QStringLiteral("100 − 37 ?")};
        // Each row goes one past a limit the layout implies: a text field holds a length byte and
        // at most 255 characters, the picture name 50, the key and condition 2 each, and the
        // record has five proposition slots.
        QTest::newRow("question of 256 characters") << Question{QString(256, 'x')};
        QTest::newRow("picture name of 51 characters") << Question{.question = "q", .nomImage = QString(51, 'x')};
        QTest::newRow("key of 3 characters") << Question{.question = "q", .cleReponses = "123"};
        QTest::newRow("condition of 3 characters") << Question{.question = "q", .condition = "ETX"};
        QTest::newRow("six propositions") << Question{.question = "q", .propositions = {"1", "2", "3", "4", "5", "6"}};
    }
    void refusals()
    {
        QFETCH(Question, question);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, quizwriter::enregistrement(question));
    }

    void fieldsFilledToCapacity()
    {
        // The other side of the limits: exactly 255 and 50 characters are accepted, and their
        // length bytes at offsets 3 and 2051 hold the full count.
        const QByteArray rec = quizwriter::enregistrement({.question = QString(255, 'x'),
                                                           .cleReponses = "31",
                                                           .condition = "ET",
                                                           .nomImage = QString(50, 'y')});
        QCOMPARE(uint8_t(rec[3]), uint8_t(255));
        QCOMPARE(uint8_t(rec[2051]), uint8_t(50));
    }

    // Every text written comes back through the reader unchanged.
    void textsComeBackThroughTheReader()
    {
        // Two identical records are written, so reading the second checks that records after the
        // first are located correctly. The empty third proposition checks that a blank field comes
        // back empty.
        const Question ecrite{QStringLiteral("Qu'a dit « Œdipe » à l'été ?"),
                              {QStringLiteral("Énigme"), QStringLiteral("Ça"), QString(), QStringLiteral("€"),
                               QStringLiteral("ÿ")},
                              QStringLiteral("19"),
                              QStringLiteral("OU"),
                              QStringLiteral("Très bien !"),
                              QStringLiteral("Non : relisez le texte…"),
                              QStringLiteral("images\\sphinx.jpg")};
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        auto q = std::make_unique<QuizState>();
        q->FichierQCM = dossier.filePath(QStringLiteral("Mythes.qcm"));
        quizwriter::ecrireFichier(q->FichierQCM, quizwriter::fichierQCM({ecrite, ecrite}));
        Lecture_des_enregistrements(*q);
        QCOMPARE(q->NbQuestions, 2);
        // Records are indexed from 1, as the loop over NbQuestions below also assumes, so index 2
        // is the second record.
        const TEnregistrementQCM &lu = q->Enregistrements[2];
        QCOMPARE(TexteAffiche(lu.Question), ecrite.question);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(TexteAffiche(lu.Proposition(k)), ecrite.propositions[k - 1]);
        QCOMPARE(TexteAffiche(lu.CleReponses), ecrite.cleReponses);
        QCOMPARE(TexteAffiche(lu.Condition), ecrite.condition);
        QCOMPARE(TexteAffiche(lu.TexteBonneReponse), ecrite.texteBonneReponse);
        QCOMPARE(TexteAffiche(lu.TexteMauvaiseReponse), ecrite.texteMauvaiseReponse);
        QCOMPARE(TexteAffiche(lu.NomImage), ecrite.nomImage);
    }

    // The committed samples are what make-examples writes today, and every question can be
    // answered rightly: a plain mask as key, its right propositions filled in, "ET" or "OU".
    void samplesAreCurrentAndPlayable()
    {
        const QList<quizwriter::Exemple> exemples = quizwriter::exemples();
        QVERIFY(!exemples.isEmpty());
        QSet<QByteArray> conditions;
        for (const quizwriter::Exemple &e : exemples) {
            const QString chemin = QDir(QStringLiteral(PROJECT_SOURCE_DIR)).filePath(e.chemin);
            QFile fichier(chemin);
            QVERIFY2(fichier.open(QIODevice::ReadOnly), qPrintable(chemin));
            // Compares the whole committed file, byte for byte, with a fresh encoding of the same
            // questions.
            QVERIFY2(fichier.readAll() == quizwriter::fichierQCM(e.questions),
                     qPrintable(chemin + " differs from what make-examples writes"));

            auto q = std::make_unique<QuizState>();
            q->FichierQCM = chemin;
            Lecture_des_enregistrements(*q);
            Preparation_des_questions(*q, false);
            QCOMPARE(q->NbQuestions, int(e.questions.size()));
            for (int r = 1; r <= q->NbQuestions; ++r) {
                const TEnregistrementQCM &rec = q->Enregistrements[size_t(r)];
                const QByteArray cle = TexteClair(rec.CleReponses);
                const int valeur = ValeurCle(cle);
                // The key must be a value from 1 to 31 whose decimal text is exactly the stored
                // key, so keys such as "031" or "0" fail.
                QVERIFY2(valeur >= 1 && valeur <= 31 && QByteArray::number(valeur) == cle, cle.constData());
                // Every proposition the key marks as right must have text, or the question could
                // not be answered correctly.
                for (int k : PropositionsJustes(cle))
                    QVERIFY(rec.Proposition(k).longueur() > 0);
                const QByteArray condition = TexteClair(rec.Condition);
                QVERIFY(condition == "ET" || condition == "OU");
                conditions.insert(condition);
                QVERIFY(!TexteClair(rec.TexteBonneReponse).isEmpty());
                QVERIFY(!TexteClair(rec.TexteMauvaiseReponse).isEmpty());
            }
        }
        // Across all samples both conditions must occur, so each of them is exercised.
        QCOMPARE(conditions.size(), 2);
    }
};

// Runs without a GUI application, since none of these tests create widgets.
QTEST_GUILESS_MAIN(TestQuizWriter)
#include "TestQuizWriter.moc"
