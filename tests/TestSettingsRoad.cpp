// The settings road as a user meets it: quizzes loaded through the file toolbar, the domain each
// load writes into the hidden domain box, the "Paramétrer" prompt it brings up, the two settings
// pages and what their validations do to the next restart.
#include "LoadingSupport.h"

#include "platform/forms/TDRLabel.h"
#include "platform/forms/TLabel.h"
#include "platform/forms/TNotebook.h"

#include <QPlainTextEdit>

using namespace loading;
using namespace platform::forms;

class TestSettingsRoad : public QObject {
    Q_OBJECT

    std::unique_ptr<Desk> desk;

    TFormQCM &form() const { return desk->form(); }
    template <class T = QWidget> T *q(const char *name) const { return desk->q<T>(name); }
    TDRLabel *prompt() const { return q<TDRLabel>("DRLabel5"); }

    // What a user sees of the prompt: on screen and blinking.
    bool promptBlinks() const { return prompt()->isVisible() && prompt()->blink() == TDRLabel::blBlink; }

    void click(const char *name) { QVERIFY2(desk->click(name), name); }
    // The file toolbar's load (answered with `file`, a cancel when empty) or restart.
    void load(const QString &file)
    {
        desk->journal.answers = {file.isEmpty() ? cancel : file};
        click("EzRgnBtn7");
        click("ToolButton10");
        QVERIFY(desk->journal.answers.isEmpty());
    }
    void restart()
    {
        click("EzRgnBtn7");
        click("ToolButton9");
    }
    // Starts the quiz and gives the question that it asks first.
    QString firstQuestion()
    {
        click("EzRgnBtn2");
        return q<QPlainTextEdit>("Memo1")->toPlainText();
    }
    QList<int> order(int n) const { return QList<int>(form().Etat->Ordre.begin() + 1, form().Etat->Ordre.begin() + 1 + n); }
    // Clicks the prompt's left end, the part that the help opener leaves uncovered.
    void clickPrompt()
    {
        const QPoint leftEnd = prompt()->mapTo(&form(), QPoint(3, 8));
        QCOMPARE(form().childAt(leftEnd), prompt());
        desk->clickWindowAt(leftEnd);
    }

private slots:
    void init()
    {
        desk = std::make_unique<Desk>();
        QVERIFY(desk->exposed());
    }
    void cleanup() { desk.reset(); }

    void roadFromALoad()
    {
        const QString quiz = desk->quizPath(QStringLiteral("Histoire/Rev/quiz.qcm"));
        writeQuiz(quiz, questions(5));
        QVERIFY(!prompt()->isVisible());
        QVERIFY(!q("EzRgnBtn8")->isVisible());

        load(quiz);
        QCOMPARE(q<TLabel>("DRLabel1")->text(), QStringLiteral("QCM prêt"));
        QVERIFY(promptBlinks());
        // Blinking seen: the text leaves yellow and comes back.
        const QColor yellow(255, 255, 0);
        QTRY_VERIFY(prompt()->currentTextColor() != yellow);
        QTRY_COMPARE(prompt()->currentTextColor(), yellow);
        QVERIFY(q("ComboBox1")->isHidden());
        QVERIFY(form().grab().save(QStringLiteral(PROJECT_BINARY_DIR "/prompt_after_load.png")));

        clickPrompt();
        QVERIFY(prompt()->isHidden());
        QVERIFY(q("ToolBar2")->isVisible());
        QVERIFY(q("EzRgnBtn8")->isVisible());

        // Exam page: the exam icon, then a restart asks in the generator's first random order.
        click("ToolButton5");
        QCOMPARE(q<TNotebook>("Notebook1")->activePage(), QStringLiteral("Examen"));
        click("EzRgnBtn10");
        QVERIFY(q("Image5")->isVisible());
        restart();
        QCOMPARE(order(5), QList<int>({5, 1, 3, 2, 4}));
        QCOMPARE(firstQuestion(), QStringLiteral("Question 5 ?"));

        // Exam, then training: the training validation takes the exam icon away again.
        for (const char *button : {"EzRgnBtn8", "ToolButton5", "EzRgnBtn10", "EzRgnBtn8", "ToolButton6", "EzRgnBtn13"})
            click(button);
        QVERIFY(q("Image4")->isVisible());
        QVERIFY(q("Image5")->isHidden());
        restart();
        QCOMPARE(order(5), QList<int>({1, 2, 3, 4, 5}));
        QCOMPARE(firstQuestion(), QStringLiteral("Question 1 ?"));

        // Another quiz of the same domain leaves the prompt away.
        const QString other = desk->quizPath(QStringLiteral("Histoire/Empire/autre.qcm"));
        writeQuiz(other, questions(2));
        load(other);
        QCOMPARE(form().Etat->NbQuestions, 2);
        QVERIFY(prompt()->isHidden());
    }

    // Which loads and restarts raise the domain box's change event.
    void promptAfterLoads_data()
    {
        QTest::addColumn<QStringList>("steps"); // a file to load, "cancel", "restart" or "click"
        QTest::addColumn<bool>("prompt");
        QTest::newRow("no load") << QStringList{} << false;
        QTest::newRow("cancelled first load") << QStringList{"cancel"} << false;
        QTest::newRow("a load") << QStringList{"Histoire/Rev/a.qcm"} << true;
        QTest::newRow("a quiz in the quiz folder's own subject folder") << QStringList{"Histoire/a.qcm"} << true;
        QTest::newRow("a restart") << QStringList{"Histoire/Rev/a.qcm", "click", "restart"} << false;
        QTest::newRow("the same domain again") << QStringList{"Histoire/Rev/a.qcm", "click", "Histoire/Empire/b.qcm"}
                                               << false;
        QTest::newRow("the same file after a cancel") << QStringList{"Histoire/Rev/a.qcm", "click", "cancel"} << false;
        QTest::newRow("another domain") << QStringList{"Histoire/Rev/a.qcm", "click", "Géographie/France/c.qcm"}
                                        << true;
        QTest::newRow("a read that fails") << QStringList{"Sciences/Vide/vide.qcm"} << true;
    }
    void promptAfterLoads()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, prompt);
        for (const QString &step : steps) {
            if (step == QLatin1String("cancel")) {
                load({});
            } else if (step == QLatin1String("restart")) {
                restart();
            } else if (step == QLatin1String("click")) {
                QVERIFY(promptBlinks());
                clickPrompt();
                QVERIFY(this->prompt()->isHidden());
            } else {
                const QString file = desk->quizPath(step);
                if (step.contains(QLatin1String("vide")))
                    quizwriter::ecrireFichier(file, {});
                else
                    writeQuiz(file, questions(2));
                load(file);
            }
        }
        // Once the settings opener is shown a new prompt lies under it: shown, but not seen.
        QCOMPARE(!this->prompt()->isHidden(), prompt);
        QCOMPARE(this->prompt()->blink(), prompt ? TDRLabel::blBlink : TDRLabel::blNone);
        QVERIFY(q("ComboBox1")->isHidden());
        QVERIFY(q("DRLabel2")->isHidden());
    }
};

QTEST_MAIN(TestSettingsRoad)
#include "TestSettingsRoad.moc"
