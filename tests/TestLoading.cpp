/*
 * Drives the quiz window the way a user does, through its file toolbar, and checks what loading
 * and restarting a quiz do to the window, the quiz state, the quiz folder, the blinking notice and
 * the stopwatch. Each test calls start() to build a home folder, the windows and a journal that
 * records message boxes, the notice and the file dialog. The journal also supplies the dialog's
 * answers. Quiz files are written to disk beforehand, and the assertions compare the journal's
 * entries with the widgets and QuizState fields the load or restart left behind. cleanup() then
 * tears everything down, so no test sees another's state.
 */
#include "LoadingSupport.h"

#include "platform/forms/TDRLabel.h"
#include "platform/forms/TImage.h"
#include "platform/forms/TLabel.h"
#include "platform/forms/TNotebook.h"
#include "platform/forms/TStopWatch.h"
#include "platform/forms/Ticks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <ctime>

using namespace loading;
using namespace platform::forms;

namespace {

// Ticks that run with the monotonic clock from a chosen start value.
class OffsetTicks : public TickSource {
public:
    // Counts on from an arbitrary start, so a test can place the counter just below a wrap.
    explicit OffsetTicks(quint32 start) : start_(start) { timer_.start(); }
    // The sum wraps in quint32: a start of 0xFFFFFFFF - 700 reads 4294967295 - 700 + 1000 -
    // 4294967296 = 299 after one second.
    quint32 ticks() const override { return start_ + quint32(timer_.elapsed()); }

private:
    // Value returned at the moment of construction, before any time has elapsed.
    quint32 start_;
    QElapsedTimer timer_;
};

// The only two colours the notice's blinking label may show while it is up.
const QColor blue(0, 0, 255), red(255, 0, 0);

} // namespace

// Each private slot is one test function. The helpers above the slots share the home, windows and
// journal that start() builds.
class TestLoading : public QObject {
    Q_OBJECT

    std::unique_ptr<HomeFolder> home;
    // Owns the quiz window and the notice, and is rebuilt by each start().
    std::unique_ptr<Windows> windows;
    // Records boxes, dialogs and the notice's shown and hidden times, and answers the file dialog
    // from `answer` or `answers`.
    std::unique_ptr<Journal> journal;
    // Set into the quiz stopwatch by start(), so elapsed time moves only when a test adds to
    // `now`.
    ManualClock stopwatchClock;

    // Valid only between start() and cleanup(), while `windows` holds the quiz window.
    TFormQCM &form() const { return *windows->quiz; }
    // A component of the quiz window, by its name.
    template <class T = QWidget> T *q(const char *name) const { return component<T>(windows->quiz.get(), name); }
    // The engine state behind the quiz window, read and changed directly by the assertions and by
    // playSome().
    engine::QuizState &state() const { return *windows->quiz->Etat; }

    // A fresh home (or HOME pointing at `elsewhere`), then the windows, then the journal.
    void start(const QString &elsewhere = {})
    {
        // The journal goes first because it watches the notice that `windows` owns. The windows go
        // before the home they were built in.
        journal.reset();
        windows.reset();
        // An empty `elsewhere` gives a fresh home. The quiz folder is not created here, so the
        // first-load test can see it made.
        home = std::make_unique<HomeFolder>(elsewhere);
        windows = std::make_unique<Windows>();
        // Set before any load, so every stopwatch reading in the test comes from the manual clock.
        form().StopWatch1->setClock(stopwatchClock);
        journal = std::make_unique<Journal>();
        journal->watchNotice(windows->notice.get());
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }

    // The user's way: open the file toolbar, then its load (or restart) button.
    void click(QToolButton *button)
    {
        // The file toolbar starts hidden, and the load and restart buttons are only reachable
        // through this button.
        QTest::mouseClick(q("EzRgnBtn7"), Qt::LeftButton);
        QVERIFY(!q("ToolBar1")->isHidden());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void load() { click(q<QToolButton>("ToolButton10")); }
    void restart() { click(q<QToolButton>("ToolButton9")); }

    // Gives a path inside the quiz folder, e.g. "Histoire/Quiz1.qcm" becomes <quiz
    // folder>/Histoire/Quiz1.qcm. It does not create the folder.
    QString quizPath(const QString &relative) const { return home->quizFolder() + QLatin1Char('/') + relative; }

    // The state a successful load or restart must leave: status "QCM prêt", score 0/0, all
    // counters at zero, page 3, start button shown. The question area, the result images and all
    // three toolbars must be hidden.
    void verifyReady()
    {
        QCOMPARE(q<TLabel>("DRLabel1")->text(), QStringLiteral("QCM prêt"));
        QCOMPARE(q<TLabel>("DRLabel7")->text(), QStringLiteral("0/0"));
        QVERIFY(!q("EzRgnBtn2")->isHidden());
        QCOMPARE(state().NbBonnes, 0);
        QCOMPARE(state().NbErreurs, 0);
        QCOMPARE(state().Compteur, 0);
        QCOMPARE(q<TNotebook>("Notebook1")->pageIndex(), 3);
        QVERIFY(!q("Image2")->isHidden());
        for (const char *name : {"ScrollBox1", "Image8", "Image4", "Image5", "DRLabel14", "EzRgnBtn5", "ToolBar1",
                                 "ToolBar2", "ToolBar3"})
            QVERIFY2(q(name)->isHidden(), name);
        QCOMPARE(q<TLabel>("Label9")->text(), QStringLiteral("00:00:00"));
    }

    // The window as a quiz in progress leaves it: a question shown, answers counted, time run.
    void playSome()
    {
        // Counters and widgets are set by hand rather than by answering questions, so the tests
        // can check that a load or restart puts each one back.
        state().NbBonnes = 2;
        state().NbErreurs = 1;
        state().Compteur = 3;
        q<TLabel>("DRLabel7")->setText(QStringLiteral("2/3"));
        q<TLabel>("DRLabel1")->setText(QStringLiteral("Question 3/3"));
        q<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("Question 3 ?"));
        q("EzRgnBtn2")->hide();
        q("EzRgnBtn5")->show();
        q<TNotebook>("Notebook1")->setPageIndex(0);
        q("ScrollBox1")->show();
        q("Image8")->show();
        q("DRLabel14")->show();
        q("Image4")->show();
        // The manual clock then advances 95000 ms, which is 95 s, shown as 00:01:35.
        form().StopWatch1->Start();
        stopwatchClock.now += 95000;
        form().AfficheTemps();
        QCOMPARE(q<TLabel>("Label9")->text(), QStringLiteral("00:01:35"));
    }

private slots:
    void cleanup()
    {
        // The wrap test points the tick source at an OffsetTicks on its own stack. It must be
        // cleared before that object is gone for the next test.
        setTickSource(nullptr);
        journal.reset();
        windows.reset();
        home.reset();
    }

    void firstLoadCreatesTheFolderWithTheNotice()
    {
        // start() passes no other home, so the quiz folder does not exist yet and this load is the
        // one that must create it.
        start();
        QVERIFY(!QFileInfo::exists(home->quizFolder()));
        TForm3 *notice = windows->notice.get();
        bool folderAtFirstMessage = false, noticeHiddenAtMessages = true;
        // Runs at each message box. It records whether the notice was hidden every time, and
        // whether the folder existed once the journal held its first entry.
        journal->onBox = [&](const QString &) {
            noticeHiddenAtMessages = noticeHiddenAtMessages && notice->isHidden();
            if (journal->entries.size() == 1)
                folderAtFirstMessage = QFileInfo(home->quizFolder()).isDir();
        };
        // The dialog finds the new folder and the teacher's quiz in it.
        journal->answer = [&]() -> std::optional<QString> {
            writeQuiz(quizPath(QStringLiteral("Histoire/Quiz1.qcm")), questions(3));
            return quizPath(QStringLiteral("Histoire/Quiz1.qcm"));
        };

        // Watch the notice through the wait: its place, what is on the screen, its blinking label.
        struct Sample {
            qint64 at;
            QColor colour;
        };
        QList<Sample> samples;
        QPoint noticeAt;
        QImage onScreen;
        QTimer sampler;
        // Every 20 ms the label colour is sampled with its time, so a 300 ms blink gives about 15
        // samples per colour.
        sampler.setInterval(20);
        connect(&sampler, &QTimer::timeout, this, [&] {
            if (notice->isHidden())
                return;
            samples.append({journal->clock.elapsed(), component<TDRLabel>(notice, "DRLabel5")->currentTextColor()});
            // Taken once, after the notice has been up for 500 ms. The grabbed rectangle starts at
            // the notice's expected place (303, 165) and spans 346 by 220.
            if (onScreen.isNull() && journal->clock.elapsed() - journal->shownAt > 500) {
                noticeAt = notice->pos();
                onScreen = QGuiApplication::primaryScreen()->grabWindow(0, 303, 165, 346, 220).toImage();
            }
        });
        sampler.start();
        load();
        sampler.stop();

        // Expected order: the creation message, then the notice shown and hidden, then the
        // confirmation. The dialog comes last.
        QCOMPARE(journal->entries, QStringList({QStringLiteral("message: L'ensemble du dossier QCM va être créé."),
                                                QStringLiteral("notice shown"), QStringLiteral("notice hidden"),
                                                QStringLiteral("message: Les dossiers QCM sont créés."),
                                                QStringLiteral("dialog")}));
        QVERIFY(folderAtFirstMessage);
        QVERIFY(noticeHiddenAtMessages);
        QVERIFY(notice->isHidden());

        // Three seconds on screen, not much more.
        const qint64 shown = journal->hiddenAt - journal->shownAt;
        // The notice's wait is three seconds. The upper bound of 3600 ms leaves room for event
        // handling, not for a second wait.
        QVERIFY2(shown >= 2995 && shown < 3600, qPrintable(QString::number(shown)));

        // DRLabel5 alternates blue and red every 300 ms while the notice is up.
        int flips = 0;
        // `lastFlip` of -1 means no flip seen yet. `shortest` starts far above any gap that can be
        // measured.
        qint64 lastFlip = -1, shortest = 1 << 30;
        for (qsizetype i = 1; i < samples.size(); ++i) {
            QVERIFY(samples[i].colour == blue || samples[i].colour == red);
            if (samples[i].colour != samples[i - 1].colour) {
                if (lastFlip >= 0)
                    shortest = qMin(shortest, samples[i].at - lastFlip);
                lastFlip = samples[i].at;
                ++flips;
            }
        }
        // About 3000 ms at one flip per 300 ms gives 10 flips. 7 to 11 tolerates the sampler
        // missing or catching the edges.
        QVERIFY2(flips >= 7 && flips <= 11, qPrintable(QString::number(flips)));
        // A gap under 200 ms would mean the label changed faster than its 300 ms period, beyond
        // what 20 ms sampling explains.
        QVERIFY2(shortest >= 200, qPrintable(QString::number(shortest)));

        // At its design place, shaped: its picture inside the outline, the quiz window around it.
        QCOMPARE(noticeAt, QPoint(303, 165));
        QVERIFY(!onScreen.isNull());
        onScreen.save(QStringLiteral(PROJECT_BINARY_DIR "/notice_during_first_load.png"));
        const QImage &picture = component<TImage>(notice, "Image1")->image();
        QCOMPARE(picture.pixel(0, 0), qRgb(255, 0, 255));
        // The picture's corner colour must not reach the screen, while the two inner points below
        // must match the picture exactly.
        QVERIFY(onScreen.pixel(0, 0) != qRgb(255, 0, 255));
        QCOMPARE(onScreen.pixel(20, 200), picture.pixel(20, 200));
        QCOMPARE(onScreen.pixel(300, 60), picture.pixel(300, 60));

        QVERIFY(QFileInfo(home->quizFolder()).isDir());
        QVERIFY(QDir(home->quizFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).contains("Histoire"));
        verifyReady();
        QCOMPARE(q<TLabel>("DRLabel12")->text(), QStringLiteral("Quiz1"));
        QCOMPARE(state().NbQuestions, 3);
    }

    // Without a folder to create, no notice: the folder is said to be ready, then the dialog.
    void laterLoadsFindTheFolderReady_data()
    {
        QTest::addColumn<QString>("home");
        // Empty means the normal fresh home, with its quiz folder made by hand below.
        QTest::newRow("the folder exists") << "";
        QTest::newRow("the home folder does not exist") << "missing";
        // HOME names a plain file, so no folder can exist or be made under it.
        QTest::newRow("the home is a file") << "file";
    }
    void laterLoadsFindTheFolderReady()
    {
        QFETCH(QString, home);
        QTemporaryDir elsewhere;
        QString path;
        if (home == QLatin1String("missing"))
            path = elsewhere.path() + QStringLiteral("/nobody");
        else if (home == QLatin1String("file")) {
            path = elsewhere.path() + QStringLiteral("/plain");
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        start(path);
        // Only the ordinary home gets its quiz folder in advance. The other two cases must still
        // report the folders as ready.
        if (path.isEmpty())
            QVERIFY(QDir().mkdir(this->home->quizFolder()));

        // Two rounds show that a second load repeats the first exactly. No answers are queued
        // here, and the expected entries end with the message that the quiz is absent.
        for (int round = 0; round < 2; ++round) {
            journal->entries.clear();
            load();
            QCOMPARE(journal->entries, QStringList({QStringLiteral("message: Les dossiers QCM sont prêts."),
                                                    QStringLiteral("dialog"),
                                                    QStringLiteral("message: QCM absent de cette unité.")}));
            verifyReady();
        }
        // Only the one folder is ever made: never its parents.
        if (home == QLatin1String("missing"))
            QVERIFY(!QFileInfo::exists(path));
    }

    void cancelAtTheFirstLoad()
    {
        start();
        QVERIFY(QDir().mkdir(home->quizFolder()));
        // Nothing is derived from an empty name: what was there stays.
        q<QComboBox>("ComboBox1")->setEditText(QStringLiteral("Histoire"));
        // Stale values the cancelled dialog must leave untouched. The combo text and the quiz
        // folder are checked again below.
        state().DossierQCM = QStringLiteral("/avant/");
        journal->answers = {cancel};
        load();
        QCOMPARE(journal->entries, QStringList({QStringLiteral("message: Les dossiers QCM sont prêts."),
                                                QStringLiteral("dialog"),
                                                QStringLiteral("message: QCM absent de cette unité.")}));
        QCOMPARE(q<TLabel>("DRLabel12")->text(), QString());
        QCOMPARE(state().FichierQCM, QString());
        QCOMPARE(state().DossierQCM, QStringLiteral("/avant/"));
        QCOMPARE(q<QComboBox>("ComboBox1")->currentText(), QStringLiteral("Histoire"));
        verifyReady();
        QCOMPARE(state().NbQuestions, 0);
    }

    void cancelAfterALoadReadsTheSameQuizAgain()
    {
        start();
        const QString quiz = quizPath(QStringLiteral("Histoire/Empire.qcm"));
        writeQuiz(quiz, questions(3));
        // The first load takes the quiz and the second is cancelled. With a file already chosen,
        // the cancel falls back to reading it again.
        journal->answers = {quiz, cancel};
        load();
        QCOMPARE(state().NbQuestions, 3);
        playSome();
        // Changed since: the cancelled load reads it from disk again.
        writeQuiz(quiz, questions(4, QStringLiteral("Nouvelle")));
        journal->entries.clear();
        load();
        QCOMPARE(journal->entries, QStringList({QStringLiteral("message: Les dossiers QCM sont prêts."),
                                                QStringLiteral("dialog")}));
        QCOMPARE(state().FichierQCM, quiz);
        QCOMPARE(q<TLabel>("DRLabel12")->text(), QStringLiteral("Empire"));
        QCOMPARE(state().NbQuestions, 4);
        QCOMPARE(storedQuestion(state(), 1), QStringLiteral("Nouvelle 1 ?"));
        QCOMPARE(q<QPlainTextEdit>("Memo1")->toPlainText(), QString());
        verifyReady();
        // The stopwatch was running: it counts on from zero.
        QVERIFY(form().StopWatch1->running());
    }

    void pathsGiveDomainTitleAndFolders_data()
    {
        // Each expectation below comes from the file path alone. The domain is the name of the
        // folder two levels above the file, and the domain folder is its full path. The quiz
        // folder is the file's folder with a trailing slash, and the title is the file name less
        // its last four characters.
        QTest::addColumn<QString>("file"); // "~" stands for the home folder
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("quizFolder");
        QTest::addColumn<QString>("domainFolder");
        QTest::addColumn<QString>("name");
        QTest::newRow("in the home's quiz folder")
            << "~/QCM/Histoire/Quiz1.qcm" << "QCM" << "Quiz1" << "~/QCM/Histoire/" << "~/QCM" << "Quiz1.qcm";
        QTest::newRow("a subject folder above the quiz's") << "/x/Cours/Histoire/Empire/Quiz2.qcm" << "Histoire"
                                                           << "Quiz2" << "/x/Cours/Histoire/Empire/"
                                                           << "/x/Cours/Histoire" << "Quiz2.qcm";
        // "Q.qc" has exactly four characters, so the title left after the extension is removed is
        // empty.
        QTest::newRow("a name of four characters") << "/x/Cours/Histoire/Q.qc" << "Cours" << ""
                                                   << "/x/Cours/Histoire/" << "/x/Cours" << "Q.qc";
        // The file's folder sits directly under the root, so there is no folder above it to give a
        // domain.
        QTest::newRow("one folder below the root") << "/Histoire/Quiz3.qcm" << "" << "Quiz3" << "/Histoire/" << ""
                                                   << "Quiz3.qcm";
    }
    void pathsGiveDomainTitleAndFolders()
    {
        QFETCH(QString, file);
        QFETCH(QString, domain);
        QFETCH(QString, title);
        QFETCH(QString, quizFolder);
        QFETCH(QString, domainFolder);
        QFETCH(QString, name);
        start();
        QVERIFY(QDir().mkdir(home->quizFolder()));
        // Replaces each '~' with the home path, so the table rows can stay independent of where
        // the home is made.
        const auto homed = [&](QString s) { return s.replace(QLatin1Char('~'), home->path()); };
        writeQuiz(homed(file), questions(2));
        // The program writes the domain: the box's change binding must not see it.
        q<QComboBox>("ComboBox1")->setEditText(QStringLiteral("avant"));
        // Spies on both the user's choice and typing, which must stay at zero while the load sets
        // the text itself.
        QSignalSpy chosen(q<QComboBox>("ComboBox1"), &QComboBox::activated);
        QSignalSpy typed(q<QComboBox>("ComboBox1")->lineEdit(), &QLineEdit::textEdited);
        journal->answers = {homed(file)};
        load();
        QCOMPARE(q<QComboBox>("ComboBox1")->currentText(), domain);
        QCOMPARE(q<TLabel>("DRLabel12")->text(), title);
        QCOMPARE(state().FichierQCM, homed(file));
        QCOMPARE(state().DossierQCM, homed(quizFolder));
        QCOMPARE(state().DossierDomaine, homed(domainFolder));
        QCOMPARE(state().NomFichierQCM, name);
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(typed.count(), 0);
        QVERIFY(q<QComboBox>("ComboBox1")->isHidden());
        QCOMPARE(state().NbQuestions, 2);
        verifyReady();
    }

    void restartReadsTheFileFromDisk()
    {
        start();
        const QString quiz = quizPath(QStringLiteral("Histoire/Quiz1.qcm"));
        writeQuiz(quiz, questions(3));
        journal->answers = {quiz};
        load();
        QCOMPARE(storedQuestion(state(), 1), QStringLiteral("Question 1 ?"));
        playSome();
        writeQuiz(quiz, questions(5, QStringLiteral("Modifiée")));
        journal->entries.clear();
        restart();
        // A restart reuses FichierQCM directly, so the journal records nothing at all.
        QVERIFY(journal->entries.isEmpty()); // no box, no dialog, no folder creation
        QCOMPARE(state().NbQuestions, 5);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(storedQuestion(state(), k), QStringLiteral("Modifiée %1 ?").arg(k));
        QCOMPARE(q<QPlainTextEdit>("Memo1")->toPlainText(), QString());
        QCOMPARE(q<TLabel>("DRLabel12")->text(), QStringLiteral("Quiz1"));
        QCOMPARE(q<QComboBox>("ComboBox1")->currentText(), QStringLiteral("QCM"));
        verifyReady();
    }

    // A restart keeps the stopwatch running or stopped, and brings it back to zero.
    void restartResetsTheStopwatch_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("while a quiz runs") << true;
        QTest::newRow("after the summary stopped it") << false;
    }
    void restartResetsTheStopwatch()
    {
        QFETCH(bool, running);
        start();
        const QString quiz = quizPath(QStringLiteral("Histoire/Quiz1.qcm"));
        writeQuiz(quiz, questions(2));
        journal->answers = {quiz};
        load();
        playSome();
        // Stops the stopwatch the way the summary does, before the restart.
        if (!running)
            form().StopTimer();
        restart();
        verifyReady();
        QCOMPARE(form().StopWatch1->running(), running);
        // Four seconds later the running stopwatch shows 00:00:04. A stopped one still shows the
        // zero the restart left.
        stopwatchClock.now += 4000;
        form().AfficheTemps();
        QCOMPARE(q<TLabel>("Label9")->text(), running ? QStringLiteral("00:00:04") : QStringLiteral("00:00:00"));
    }

    // Nothing but the ready state's own components moves.
    void loadLeavesTheRestAlone()
    {
        start();
        const QString quiz = quizPath(QStringLiteral("Histoire/Quiz1.qcm"));
        writeQuiz(quiz, questions(2));
        // One answer is for the load below and one for the load button in the loop. The restart
        // button asks no dialog.
        journal->answers = {quiz, quiz};
        load();
        // Each of these is set against its usual state. After each click the loop checks that load
        // and restart left them exactly as set here.
        q<QCheckBox>("CheckBox1")->show();
        q<QCheckBox>("CheckBox2")->setChecked(true);
        q<QCheckBox>("CheckBox3")->hide();
        q<QPlainTextEdit>("Memo2")->setPlainText(QStringLiteral("Proposition"));
        q<QPlainTextEdit>("Memo7")->setPlainText(QStringLiteral("Bilan"));
        q("EzRgnBtn3")->show();
        q("EzRgnBtn15")->show();
        q("Image3")->show();
        q<TLabel>("Label9")->show();
        q("Label10")->show();
        form().Timer->stop();
        state().Erreurs[1] = 7;

        for (QToolButton *b : {q<QToolButton>("ToolButton10"), q<QToolButton>("ToolButton9")}) {
            click(b);
            QVERIFY(!q<QCheckBox>("CheckBox1")->isHidden());
            QVERIFY(q<QCheckBox>("CheckBox2")->isChecked());
            QVERIFY(q<QCheckBox>("CheckBox3")->isHidden());
            QCOMPARE(q<QPlainTextEdit>("Memo2")->toPlainText(), QStringLiteral("Proposition"));
            QCOMPARE(q<QPlainTextEdit>("Memo7")->toPlainText(), QStringLiteral("Bilan"));
            QVERIFY(!q("EzRgnBtn3")->isHidden());
            QVERIFY(!q("EzRgnBtn15")->isHidden());
            QVERIFY(!q("Image3")->isHidden());
            QVERIFY(!q<TLabel>("Label9")->isHidden());
            QVERIFY(!q("Label10")->isHidden());
            QVERIFY(!form().Timer->isActive());
            QCOMPARE(state().Erreurs[1], 7);
            verifyReady();
        }
    }

    // An empty file stops the action at the reader: the error box, and no ready state.
    void emptyQuizFile_data()
    {
        QTest::addColumn<bool>("restarting");
        QTest::newRow("load") << false;
        QTest::newRow("restart") << true;
    }
    void emptyQuizFile()
    {
        QFETCH(bool, restarting);
        start();
        const QString quiz = quizPath(QStringLiteral("Histoire/Vide.qcm"));
        writeQuiz(quiz, questions(3));
        if (restarting) {
            journal->answers = {quiz};
            load();
            playSome();
        }
        // Truncates the quiz to zero bytes after it was written, so the reader hits the end of the
        // file at once.
        QFile f(quiz);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.close();
        // Captured before the action, because a failed read must not bring the ready state. After
        // a restart these are playSome()'s values.
        const QString status = q<TLabel>("DRLabel1")->text(), score = q<TLabel>("DRLabel7")->text();
        const bool startShown = !q("EzRgnBtn2")->isHidden();
        journal->entries.clear();
        journal->answers = {quiz};
        restarting ? restart() : load();
        QCOMPARE(journal->entries.last(), QStringLiteral("error: Lecture au-delà de la fin de fichier."));
        QCOMPARE(q<TLabel>("DRLabel1")->text(), status);
        QCOMPARE(q<TLabel>("DRLabel7")->text(), score);
        QCOMPARE(!q("EzRgnBtn2")->isHidden(), startShown);
        // A failed load leaves the count at zero. A failed restart keeps the three questions read
        // before the file was emptied.
        QCOMPARE(state().NbQuestions, restarting ? 3 : 0);
        // What came before the reader is done: the names, the title, the cleared question box.
        QCOMPARE(state().FichierQCM, quiz);
        QCOMPARE(q<TLabel>("DRLabel12")->text(), QStringLiteral("Vide"));
        QCOMPARE(q<QPlainTextEdit>("Memo1")->toPlainText(), QString());
        QVERIFY(q("ToolBar1")->isHidden());
    }

    // The exam icon asks the next load for a random order, and that load hides it.
    void examIconDrawsOneRandomOrder()
    {
        start();
        const QString quiz = quizPath(QStringLiteral("Histoire/Quiz5.qcm"));
        writeQuiz(quiz, questions(5));
        journal->answers = {quiz};
        // Shown by hand, so this load uses a random order and hides the icon.
        q("Image5")->show();
        load();
        QVERIFY(q("Image5")->isHidden());
        // The program's generator is fresh: its first draw for five questions.
        QCOMPARE(QList<int>(state().Ordre.begin() + 1, state().Ordre.begin() + 6), QList<int>({5, 1, 3, 2, 4}));
        restart();
        // The icon is hidden by now, so the restart keeps the questions in file order.
        QCOMPARE(QList<int>(state().Ordre.begin() + 1, state().Ordre.begin() + 6), QList<int>({1, 2, 3, 4, 5}));
    }

    // A wait that starts just before the tick counter wraps still lasts its three seconds,
    // handles every message meanwhile, and sleeps rather than spins.
    void waitAcrossTheTickWrap_data()
    {
        QTest::addColumn<quint32>("startTick");
        // About 700 ms into the wait the counter wraps to zero. The wait must still measure 3000
        // ms through the unsigned difference.
        QTest::newRow("just before the wrap") << quint32(0xFFFFFFFFu - 700);
        QTest::newRow("at the top of the signed range") << quint32(0x7FFFFFFFu - 700);
    }
    void waitAcrossTheTickWrap()
    {
        QFETCH(quint32, startTick);
        start();
        OffsetTicks ticks(startTick);
        // GetTickCount() and temporise() now read OffsetTicks, so the wrap happens within this
        // test's three seconds.
        setTickSource(&ticks);
        int messages = 0;
        QTimer other;
        connect(&other, &QTimer::timeout, this, [&] { ++messages; });
        // Fires every 100 ms, about 30 times in three seconds, to show the wait keeps handling
        // events.
        other.start(100);

        QElapsedTimer wall;
        const std::clock_t cpu0 = std::clock();
        wall.start();
        form().temporise(3);
        const qint64 took = wall.elapsed();
        // CPU time of the whole process, converted from clock ticks to milliseconds.
        const double cpuMs = 1000.0 * double(std::clock() - cpu0) / CLOCKS_PER_SEC;
        const quint32 end = GetTickCount();

        QVERIFY2(took >= 2995 && took < 3500, qPrintable(QString::number(took)));
        // Unsigned subtraction across the wrap: start 4294966595 plus 3000 reads 2299, and 2299 -
        // 4294966595 is 3000 modulo 2^32.
        QVERIFY(quint32(end - startTick) >= 3000u);
        QVERIFY2(messages >= 25, qPrintable(QString::number(messages)));
        qDebug("wait of 3 s: %lld ms of wall time, %.0f ms of processor time", took, cpuMs);
        // A wait that sleeps uses well under 600 ms of the processor over three seconds. A busy
        // loop would use close to all 3000.
        QVERIFY2(cpuMs < 600, qPrintable(QString::number(cpuMs)));
    }

    // A limit of zero or less still handles what is pending, once.
    void waitOfNoTimeMakesOnePass_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -2;
    }
    void waitOfNoTimeMakesOnePass()
    {
        QFETCH(int, seconds);
        start();
        bool handled = false;
        // Queued with no delay, so it runs only if temporise() processes pending events at least
        // once.
        QTimer::singleShot(0, this, [&] { handled = true; });
        QElapsedTimer wall;
        wall.start();
        form().temporise(seconds);
        QVERIFY(handled);
        // A zero or negative limit must return promptly, not wait for any positive time.
        QVERIFY(wall.elapsed() < 500);
    }
};

QTEST_MAIN(TestLoading)
#include "TestLoading.moc"
