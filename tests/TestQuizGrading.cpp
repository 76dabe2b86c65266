/*
 * Checks the grading helpers: how ticked boxes become a decimal mask text, how a key text is
 * parsed and split into right propositions, and how ReponseJuste rules under "ET" and under every
 * other condition. The last test passes a key and a condition through the quiz writer and
 * TexteClair, as a stored record would supply them, before grading.
 */
#include "quiz_player/Grading.h"
#include "quiz_player/QuizRecord.h"
#include "tools/quizwriter/QuizWriter.h"

#include <QtTest>
#include <cstring>

using namespace engine;

using Cochees = std::array<bool, 5>;
// Registers the five-box array so that QTest columns and QFETCH can carry it.
Q_DECLARE_METATYPE(Cochees)

class TestQuizGrading : public QObject {
    Q_OBJECT
private slots:
    void maskText_data()
    {
        QTest::addColumn<Cochees>("cochees");
        QTest::addColumn<QByteArray>("texte");
        // Box k adds 2^(k-1): first and third give 1 + 4 = 5, second and fifth give 2 + 16 = 18.
        QTest::newRow("nothing ticked") << Cochees{} << QByteArray("0");
        QTest::newRow("first") << Cochees{true, false, false, false, false} << QByteArray("1");
        QTest::newRow("first and third") << Cochees{true, false, true, false, false} << QByteArray("5");
        QTest::newRow("second and fifth") << Cochees{false, true, false, false, true} << QByteArray("18");
        QTest::newRow("fourth") << Cochees{false, false, false, true, false} << QByteArray("8");
        QTest::newRow("all five") << Cochees{true, true, true, true, true} << QByteArray("31");
    }
    void maskText()
    {
        QFETCH(Cochees, cochees);
        QFETCH(QByteArray, texte);
        QCOMPARE(TexteMasque(cochees).texte(), texte);
    }

    // The right propositions, in the order the report lists them.
    void keyDecomposition_data()
    {
        QTest::addColumn<QByteArray>("cle");
        QTest::addColumn<int>("valeur");
        QTest::addColumn<QList<int>>("justes");
        // Propositions are listed from 5 down to 1 following the set bits, so 18 = 16 + 2 gives
        // {5, 2}.
        QTest::newRow("31") << QByteArray("31") << 31 << QList<int>{5, 4, 3, 2, 1};
        QTest::newRow("5") << QByteArray("5") << 5 << QList<int>{3, 1};
        QTest::newRow("18") << QByteArray("18") << 18 << QList<int>{5, 2};
        QTest::newRow("0") << QByteArray("0") << 0 << QList<int>{};
        QTest::newRow("leading zero") << QByteArray("05") << 5 << QList<int>{3, 1};
        QTest::newRow("leading blank") << QByteArray(" 5") << 5 << QList<int>{3, 1};
        QTest::newRow("blanks only") << QByteArray("  ") << 0 << QList<int>{};
        QTest::newRow("empty") << QByteArray() << 0 << QList<int>{};
        // Any value above 31 marks all five, even 32, whose low five bits are all clear.
        QTest::newRow("above 31") << QByteArray("99") << 99 << QList<int>{5, 4, 3, 2, 1};
        QTest::newRow("32 still gives all five") << QByteArray("32") << 32 << QList<int>{5, 4, 3, 2, 1};
        // Parsing skips leading blanks and reads digits up to the first other character; it yields
        // 0 when a sign, a $ or a letter comes first.
        QTest::newRow("digits end at a letter") << QByteArray("5a") << 5 << QList<int>{3, 1};
        QTest::newRow("a letter first") << QByteArray("a5") << 0 << QList<int>{};
        QTest::newRow("plus sign") << QByteArray("+5") << 0 << QList<int>{};
        QTest::newRow("minus sign") << QByteArray("-3") << 0 << QList<int>{};
        QTest::newRow("hexadecimal prefix") << QByteArray("$1F") << 0 << QList<int>{};
        QTest::newRow("a blank after the digits") << QByteArray("2 ") << 2 << QList<int>{2};
        // Overflow saturates at INT_MAX instead of wrapping.
        QTest::newRow("huge number saturates") << QByteArray("99999999999999999999") << INT_MAX
                                                << QList<int>{5, 4, 3, 2, 1};
    }
    void keyDecomposition()
    {
        QFETCH(QByteArray, cle);
        QFETCH(int, valeur);
        QFETCH(QList<int>, justes);
        QCOMPARE(ValeurCle(cle), valeur);
        QCOMPARE(PropositionsJustes(cle), justes);
    }

    void verdict_data()
    {
        QTest::addColumn<QByteArray>("reponse");
        QTest::addColumn<QByteArray>("cle");
        QTest::addColumn<QByteArray>("condition");
        QTest::addColumn<bool>("juste");
        // exactly the right set under "ET"
        QTest::newRow("ET, exact set") << QByteArray("5") << QByteArray("5") << QByteArray("ET") << true;
        QTest::newRow("ET, one box too many") << QByteArray("7") << QByteArray("5") << QByteArray("ET") << false;
        QTest::newRow("ET, one box missing") << QByteArray("4") << QByteArray("5") << QByteArray("ET") << false;
        QTest::newRow("ET, nothing ticked, key 0") << QByteArray("0") << QByteArray("0") << QByteArray("ET") << true;
        QTest::newRow("ET, nothing ticked, key 5") << QByteArray("0") << QByteArray("5") << QByteArray("ET") << false;
        // Under ET the answer text must equal the key text as written, so "05", " 5" and "99"
        // never match, even though they parse to right propositions.
        QTest::newRow("ET, key 05 never matches") << QByteArray("5") << QByteArray("05") << QByteArray("ET") << false;
        QTest::newRow("ET, key ' 5' never matches") << QByteArray("5") << QByteArray(" 5") << QByteArray("ET") << false;
        QTest::newRow("ET, key 31, all five") << QByteArray("31") << QByteArray("31") << QByteArray("ET") << true;
        QTest::newRow("ET, key 31, four of five") << QByteArray("15") << QByteArray("31") << QByteArray("ET") << false;
        QTest::newRow("ET, key 99, all five") << QByteArray("31") << QByteArray("99") << QByteArray("ET") << false;
        QTest::newRow("ET, empty key") << QByteArray("0") << QByteArray() << QByteArray("ET") << false;
        // at least one right tick under any other condition
        QTest::newRow("OU, nothing ticked, key 0") << QByteArray("0") << QByteArray("0") << QByteArray("OU") << false;
        QTest::newRow("OU, nothing ticked, key 5") << QByteArray("0") << QByteArray("5") << QByteArray("OU") << false;
        QTest::newRow("OU, one right tick") << QByteArray("4") << QByteArray("5") << QByteArray("OU") << true;
        QTest::newRow("OU, wrong ticks do not count against") << QByteArray("7") << QByteArray("5") << QByteArray("OU")
                                                               << true;
        QTest::newRow("OU, only wrong ticks") << QByteArray("10") << QByteArray("5") << QByteArray("OU") << false;
        QTest::newRow("OU, all five ticked") << QByteArray("31") << QByteArray("4") << QByteArray("OU") << true;
        // Key 0 has no right proposition, so no tick can count.
        QTest::newRow("OU, all five ticked, key 0") << QByteArray("31") << QByteArray("0") << QByteArray("OU")
                                                    << false;
        QTest::newRow("OU, key 05 marks 1") << QByteArray("1") << QByteArray("05") << QByteArray("OU") << true;
        QTest::newRow("OU, key 05 marks 3") << QByteArray("4") << QByteArray("05") << QByteArray("OU") << true;
        QTest::newRow("OU, key 05 not 2") << QByteArray("2") << QByteArray("05") << QByteArray("OU") << false;
        QTest::newRow("OU, key ' 5' marks 3") << QByteArray("4") << QByteArray(" 5") << QByteArray("OU") << true;
        QTest::newRow("OU, key 31, any tick") << QByteArray("2") << QByteArray("31") << QByteArray("OU") << true;
        // Key 40 is above 31, so every proposition is right.
        QTest::newRow("OU, key 40, fifth ticked") << QByteArray("16") << QByteArray("40") << QByteArray("OU") << true;
        QTest::newRow("OU, key 40, first ticked") << QByteArray("1") << QByteArray("40") << QByteArray("OU") << true;
        QTest::newRow("OU, empty key") << QByteArray("31") << QByteArray() << QByteArray("OU") << false;
        QTest::newRow("OU, key +5") << QByteArray("31") << QByteArray("+5") << QByteArray("OU") << false;
        // "ET" in another case, or anything else, is the at-least-one rule
        QTest::newRow("et, one right tick") << QByteArray("1") << QByteArray("5") << QByteArray("et") << true;
        QTest::newRow("Et, one right tick") << QByteArray("4") << QByteArray("5") << QByteArray("Et") << true;
        QTest::newRow("eT, exact set") << QByteArray("5") << QByteArray("5") << QByteArray("eT") << true;
        QTest::newRow("E alone") << QByteArray("7") << QByteArray("1") << QByteArray("E") << true;
        QTest::newRow("empty condition, one right tick") << QByteArray("1") << QByteArray("3") << QByteArray() << true;
        QTest::newRow("empty condition, extra ticks") << QByteArray("7") << QByteArray("3") << QByteArray() << true;
        QTest::newRow("empty condition, wrong tick") << QByteArray("4") << QByteArray("3") << QByteArray() << false;
    }
    void verdict()
    {
        QFETCH(QByteArray, reponse);
        QFETCH(QByteArray, cle);
        QFETCH(QByteArray, condition);
        QFETCH(bool, juste);
        QCOMPARE(ReponseJuste(reponse, cle, condition), juste);
    }

    // The key and condition as the correction takes them from a stored record.
    void verdictFromAStoredRecord_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<Cochees>("cochees");
        QTest::addColumn<bool>("juste");
        // 21 = 16 + 4 + 1 marks propositions 1, 3 and 5.
        QTest::newRow("two-digit key, ET, exact") << "21" << "ET" << Cochees{true, false, true, false, true} << true;
        QTest::newRow("two-digit key, ET, short") << "21" << "ET" << Cochees{true, false, true, false, false} << false;
        QTest::newRow("two-digit key, OU, one right") << "21" << "OU" << Cochees{false, true, false, true, true}
                                                      << true;
        QTest::newRow("one-digit key, ET") << "6" << "ET" << Cochees{false, true, true, false, false} << true;
    }
    void verdictFromAStoredRecord()
    {
        QFETCH(QString, cle);
        QFETCH(QString, condition);
        QFETCH(Cochees, cochees);
        QFETCH(bool, juste);
        // The writer encodes the fields as a stored record holds them; its bytes are copied into a
        // TEnregistrementQCM so they can be read back.
        const QByteArray octets = quizwriter::enregistrement({QStringLiteral("?"), {}, cle, condition});
        TEnregistrementQCM rec;
        std::memcpy(static_cast<void *>(&rec), octets.constData(), sizeof rec);
        // The decoded texts are wrapped again as two-character ShortStrings, the form in which the
        // correction holds them.
        const auto cleCourante = ShortString<2>::depuis(TexteClair(rec.CleReponses));
        const auto conditionCourante = ShortString<2>::depuis(TexteClair(rec.Condition));
        QCOMPARE(cleCourante.texte(), cle.toLatin1());
        QCOMPARE(ReponseJuste(TexteMasque(cochees).texte(), cleCourante.texte(), conditionCourante.texte()), juste);
    }
};

QTEST_GUILESS_MAIN(TestQuizGrading)
#include "TestQuizGrading.moc"
