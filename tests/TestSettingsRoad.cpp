// The settings road as a user meets it: quizzes loaded through the file toolbar, the domain each
// load writes into the hidden domain box, the "Paramétrer" prompt it brings up, the two settings
// pages and what their validations do to the next restart.
#include "LoadingSupport.h"

#include "platform/forms/TDRLabel.h"
#include "platform/forms/TLabel.h"
#include "platform/forms/TNotebook.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace loading;
using namespace platform::forms;

class TestSettingsRoad : public QObject {
    Q_OBJECT

    std::unique_ptr<HomeFolder> home;
    std::unique_ptr<Windows> windows;
    std::unique_ptr<Journal> journal;

    TFormQCM &form() const { return *windows->quiz; }
    template <class T = QWidget> T *q(const char *name) const { return component<T>(windows->quiz.get(), name); }
    TDRLabel *prompt() const { return q<TDRLabel>("DRLabel5"); }
    QString quizPath(const QString &relative) const { return home->quizFolder() + QLatin1Char('/') + relative; }

    // What a user sees of the prompt: on screen and blinking.
    bool promptBlinks() const { return prompt()->isVisible() && prompt()->blink() == TDRLabel::blBlink; }

    // A user's click at a point of the window: whatever lies on top there takes it.
    void clickWindowAt(QPoint at)
    {
        QWidget *target = form().childAt(at);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&form(), at));
    }
    // Clicks a shown component near its left end, checking that nothing lies over it there.
    void clickShown(const char *name)
    {
        QWidget *w = q(name);
        QVERIFY2(w->isVisible(), name);
        const QPoint at = w->mapTo(&form(), QPoint(qMin(8, w->width() / 2), w->height() / 2));
        QWidget *top = form().childAt(at);
        QVERIFY2(top == w || w->isAncestorOf(top), name);
        clickWindowAt(at);
    }
    // The file toolbar's load (answered with `file`, a cancel when empty) or restart.
    void load(const QString &file)
    {
        journal->answers = {file.isEmpty() ? cancel : file};
        clickShown("EzRgnBtn7");
        clickShown("ToolButton10");
        QVERIFY(journal->answers.isEmpty());
    }
    void restart()
    {
        clickShown("EzRgnBtn7");
        clickShown("ToolButton9");
    }
    // Starts the quiz and gives the question that it asks first.
    QString firstQuestion()
    {
        clickShown("EzRgnBtn2");
        return q<QPlainTextEdit>("Memo1")->toPlainText();
    }
    // Clicks the prompt's left end, the part that the help opener leaves uncovered.
    void clickPrompt()
    {
        const QPoint leftEnd = prompt()->mapTo(&form(), QPoint(3, 8));
        QCOMPARE(form().childAt(leftEnd), prompt());
        clickWindowAt(leftEnd);
    }

private slots:
    void init()
    {
        home = std::make_unique<HomeFolder>();
        QVERIFY(QDir().mkdir(home->quizFolder()));
        windows = std::make_unique<Windows>();
        journal = std::make_unique<Journal>();
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    void cleanup()
    {
        journal.reset();
        windows.reset();
        home.reset();
    }

    void roadFromALoad()
    {
        const QString quiz = quizPath(QStringLiteral("Histoire/Rev/quiz.qcm"));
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
        clickShown("ToolButton5");
        QCOMPARE(q<TNotebook>("Notebook1")->activePage(), QStringLiteral("Examen"));
        clickShown("EzRgnBtn10");
        QVERIFY(q("Image5")->isVisible());
        restart();
        QCOMPARE(QList<int>(form().Etat->Ordre.begin() + 1, form().Etat->Ordre.begin() + 6),
                 QList<int>({5, 1, 3, 2, 4}));
        QCOMPARE(firstQuestion(), QStringLiteral("Question 5 ?"));

        // Exam, then training: the training validation takes the exam icon away again.
        for (const char *button : {"EzRgnBtn8", "ToolButton5", "EzRgnBtn10", "EzRgnBtn8", "ToolButton6", "EzRgnBtn13"})
            clickShown(button);
        QVERIFY(q("Image4")->isVisible());
        QVERIFY(q("Image5")->isHidden());
        restart();
        QCOMPARE(QList<int>(form().Etat->Ordre.begin() + 1, form().Etat->Ordre.begin() + 6),
                 QList<int>({1, 2, 3, 4, 5}));
        QCOMPARE(firstQuestion(), QStringLiteral("Question 1 ?"));

        // Another quiz of the same domain leaves the prompt away.
        const QString other = quizPath(QStringLiteral("Histoire/Empire/autre.qcm"));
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
                const QString file = quizPath(step);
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
