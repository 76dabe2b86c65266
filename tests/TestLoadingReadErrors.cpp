// A quiz file whose reading fails, at once or partway, loaded or restarted through the file
// toolbar: the error box with the system's message, no ready state, the quiz in memory kept.
#include "FailingReads.h"
#include "LoadingSupport.h"

#include "platform/forms/TLabel.h"

#include <QPlainTextEdit>
#include <cstring>

using namespace loading;
using namespace platform::forms;

class TestLoadingReadErrors : public QObject {
    Q_OBJECT

    std::unique_ptr<Desk> desk;

    template <class T = QWidget> T *q(const char *name) const { return desk->q<T>(name); }
    engine::QuizState &state() const { return *desk->form().Etat; }

    void fileToolBar(const char *button)
    {
        QVERIFY(desk->click("EzRgnBtn7"));
        QVERIFY2(desk->click(button), button);
    }

private slots:
    void init()
    {
        desk = std::make_unique<Desk>();
        QVERIFY(desk->exposed());
    }
    void cleanup() { desk.reset(); }

    void readFails_data()
    {
        QTest::addColumn<bool>("restarting");
        QTest::addColumn<QString>("file"); // empty: a quiz of ten records read through failing reads
        QTest::addColumn<qint64>("failAt");
        constexpr qint64 r = sizeof(engine::TEnregistrementQCM);
        QTest::newRow("load of a file the system refuses to read") << false << "/proc/self/mem" << qint64(-1);
        QTest::newRow("load, failing at the first read") << false << "" << qint64(0);
        QTest::newRow("load, failing after two records") << false << "" << 2 * r;
        QTest::newRow("restart, failing at the first read") << true << "" << qint64(0);
        QTest::newRow("restart, failing after two records") << true << "" << 2 * r;
    }
    void readFails()
    {
        QFETCH(bool, restarting);
        QFETCH(QString, file);
        QFETCH(qint64, failAt);
        const QString before = desk->quizPath(QStringLiteral("Histoire/Rev/avant.qcm"));
        const QString ten = desk->quizPath(QStringLiteral("Histoire/Rev/dix.qcm"));
        writeQuiz(before, questions(3, QStringLiteral("Avant")));
        writeQuiz(ten, questions(10));
        // A quiz in progress: loaded, started, its first question shown.
        desk->journal.answers = {restarting ? ten : before};
        fileToolBar("ToolButton10");
        QVERIFY(desk->click("EzRgnBtn2"));
        const int n = restarting ? 10 : 3;
        QCOMPARE(q<TLabel>("DRLabel1")->text(), QStringLiteral("Question 1/%1").arg(n));
        const auto kept = std::make_unique<engine::QuizState>(state());

        std::optional<FailingReads> reads;
        if (file.isEmpty())
            reads.emplace(failAt);
        desk->journal.entries.clear();
        desk->journal.answers = {file.isEmpty() ? ten : file};
        fileToolBar(restarting ? "ToolButton9" : "ToolButton10");

        const QString error = QString::fromLocal8Bit(std::strerror(EIO));
        QVERIFY(!error.isEmpty());
        const QStringList errors = desk->journal.entries.filter(QStringLiteral("error: "));
        QCOMPARE(errors, QStringList{QStringLiteral("error: ") + error + QLatin1Char('.')});
        QCOMPARE(desk->journal.entries.last(), errors.first()); // the reader's failure ends the action
        // No ready state: the run's status and buttons stay, the start button does not come.
        QCOMPARE(q<TLabel>("DRLabel1")->text(), QStringLiteral("Question 1/%1").arg(n));
        QVERIFY(q("EzRgnBtn2")->isHidden());
        QVERIFY(!q("EzRgnBtn5")->isHidden());
        QCOMPARE(q<QPlainTextEdit>("Memo1")->toPlainText(), QString());
        // The quiz in memory is the one read before, whole.
        QCOMPARE(state().NbQuestions, n);
        QCOMPARE(state().Ordre, kept->Ordre);
        QVERIFY(std::memcmp(state().Enregistrements.data(), kept->Enregistrements.data(),
                            sizeof kept->Enregistrements) == 0);

        // The program goes on: once the file reads again, a restart brings the ready state.
        reads.reset();
        if (!file.isEmpty()) {
            desk->journal.answers = {ten};
            fileToolBar("ToolButton10");
        } else {
            fileToolBar("ToolButton9");
        }
        QCOMPARE(q<TLabel>("DRLabel1")->text(), QStringLiteral("QCM prêt"));
        QCOMPARE(state().NbQuestions, 10);
        QCOMPARE(storedQuestion(state(), 10), QStringLiteral("Question 10 ?"));
    }
};

QTEST_MAIN(TestLoadingReadErrors)
#include "TestLoadingReadErrors.moc"
