/*
 * Drives the quiz form's load action through the toolkit's file dialog, then checks both the
 * dialog and the form. loadAnswering starts a polling timer and clicks the two buttons that bring
 * the dialog up. While the dialog runs, the timer records its state into a Seen and hands the
 * dialog to a scripted answer; type is one such answer. init gives each test a fresh HomeFolder,
 * Windows and Journal, with the quiz form shown, and cleanup drops them. filters checks
 * nameFiltersFromFilter on its own.
 */
#include "LoadingSupport.h"

#include "platform/forms/TLabel.h"
#include "platform/forms/TOpenDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

using namespace loading;
using namespace platform::forms;

namespace {

// What the dialog looked like when it came up.
struct Seen {
    // Stays false until the timer has found a visible dialog; a load that never showed one fails
    // on this first check.
    bool came = false;
    QString directory;
    QString nameBox;
    QStringList filters;
    QFileDialog::FileMode mode = QFileDialog::ExistingFile;
    bool native = true;
    bool sizeGrip = false;
    bool modal = false;
    QString title;
    QString filterShown;
    QStringList typeList; // the entries of the type list
    QStringList listed;   // the patterns of the files that the dialog lists
};

} // namespace

class TestLoadingDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<HomeFolder> home;
    std::unique_ptr<Windows> windows;
    std::unique_ptr<Journal> journal;

    TFormQCM &form() const { return *windows->quiz; }
    // Looks a child of the quiz window up by object name through component, as form() reaches that
    // same window.
    template <class T = QWidget> T *q(const char *name) const { return component<T>(windows->quiz.get(), name); }

    // Loads through the toolkit's dialog: once it is up, `act` answers it as the user would.
    Seen loadAnswering(const std::function<void(QFileDialog *)> &act)
    {
        Seen seen;
        // Polls every 20 ms, finding the dialog among the top-level widgets rather than through
        // any signal.
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&] {
            QFileDialog *dialog = nullptr;
            // If several visible file dialogs are up, the last one listed is taken.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible())
                    dialog = d;
            if (!dialog)
                return;
            // Stopped first, so that the long handler below runs only once, even while its checks
            // spin the event loop.
            watch.stop();
            seen.came = true;
            seen.directory = dialog->directory().absolutePath();
            seen.nameBox = component<QLineEdit>(dialog, "fileNameEdit")->text();
            seen.filters = dialog->nameFilters();
            seen.mode = dialog->fileMode();
            // True unless the widget dialog was asked for; the lookups by object name here assume
            // the widget dialog.
            seen.native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
            seen.sizeGrip = dialog->isSizeGripEnabled();
            // Counted as modal only if it is flagged modal and is also the application's current
            // modal widget.
            seen.modal = dialog->isModal() && QApplication::activeModalWidget() == dialog;
            seen.title = dialog->windowTitle();
            auto *types = component<QComboBox>(dialog, "fileTypeCombo");
            seen.filterShown = types->currentText();
            for (int i = 0; i < types->count(); ++i)
                seen.typeList << types->itemText(i);
            // The patterns the file list applies, read from the dialog's own QFileSystemModel
            // child rather than from its filter strings.
            seen.listed = dialog->findChild<QFileSystemModel *>()->nameFilters();
            dialog->grab().save(QStringLiteral(PROJECT_BINARY_DIR "/open_dialog.png"));
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            act(dialog);
            // Waits up to 3 s for the answer to close the dialog; a check that has already failed
            // ends the wait at once.
            QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible() || QTest::currentTestFailed(), 3000);
            // A failed check leaves the dialog up: close it so that the test can report.
            if (dialog->isVisible()) {
                qWarning() << "still up:" << component<QLineEdit>(dialog, "fileNameEdit")->text()
                           << dialog->directory().path() << QApplication::activePopupWidget();
                dialog->reject();
            }
        });
        // Started before the clicks, since the dialog comes up during the second click and the
        // timer has to answer it from within that click.
        watch.start();
        QTest::mouseClick(q("EzRgnBtn7"), Qt::LeftButton);
        QTest::mouseClick(q<QToolButton>("ToolButton10"), Qt::LeftButton);
        watch.stop();
        return seen;
    }

    // Types a name in the name box and presses Return. The box's completion list may be up and
    // take the first Return, as it would from the user, who then presses Return again.
    static void type(QFileDialog *dialog, const QString &name)
    {
        auto *edit = component<QLineEdit>(dialog, "fileNameEdit");
        // Cleared first, because the box may hold a name the dialog offers, as the second load
        // shows.
        edit->clear();
        QTest::keyClicks(edit, name);
        const auto pressReturn = [&] {
            QWidget *popup = QApplication::activePopupWidget();
            QTest::keyClick(popup ? popup : edit, Qt::Key_Return);
        };
        // Each retry of the wait presses Return again, on the completion popup if one is active,
        // until the dialog hides or 3 s pass.
        QTRY_VERIFY_WITH_TIMEOUT((pressReturn(), !dialog->isVisible()), 3000);
    }

private slots:
    void init()
    {
        home = std::make_unique<HomeFolder>();
        // QDir::mkdir fails if the folder already exists, so each test starts from a home without
        // a quiz folder.
        QVERIFY(QDir().mkdir(home->quizFolder()));
        windows = std::make_unique<Windows>();
        journal = std::make_unique<Journal>(true);
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    void cleanup()
    {
        // Torn down in the reverse order of init.
        journal.reset();
        windows.reset();
        home.reset();
    }

    void filters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        // A filter is a chain of description|pattern pairs, and each pair becomes "description
        // (patterns)" with semicolons turned into blanks: "Images|*.bmp;*.jpg" gives "Images
        // (*.bmp *.jpg)". A trailing description with no pattern is dropped, and an empty filter
        // gives no entries.
        QTest::newRow("the quiz filter") << "qcm|*.qcm" << QStringList{"qcm (*.qcm)"};
        QTest::newRow("patterns of one entry") << "Images|*.bmp;*.jpg" << QStringList{"Images (*.bmp *.jpg)"};
        QTest::newRow("two entries") << "qcm|*.qcm|Tous|*.*" << QStringList{"qcm (*.qcm)", "Tous (*.*)"};
        QTest::newRow("a description without pattern") << "qcm|*.qcm|Tous" << QStringList{"qcm (*.qcm)"};
        QTest::newRow("none") << "" << QStringList{};
    }
    void filters()
    {
        QFETCH(QString, filter);
        QTEST(nameFiltersFromFilter(filter), "shown");
    }

    // A typed name, then the name offered again and a cancel, then a name that does not exist.
    void loadsThroughTheToolkitsDialog()
    {
        const QString folder = home->quizFolder() + QStringLiteral("/Histoire");
        writeQuiz(folder + QStringLiteral("/Quiz1.qcm"), questions(3));
        const QString currentBefore = QDir::currentPath();

        // The name is relative to the folder the dialog opens in, the quiz folder, so it reaches
        // Histoire/Quiz1.qcm.
        Seen first = loadAnswering([](QFileDialog *d) { type(d, QStringLiteral("Histoire/Quiz1.qcm")); });
        QVERIFY(first.came);
        QCOMPARE(first.directory, home->quizFolder());
        QCOMPARE(first.nameBox, QString());
        QCOMPARE(first.filters, QStringList{"qcm (*.qcm)"});
        QCOMPARE(first.filterShown, QStringLiteral("qcm"));
        QCOMPARE(first.typeList, QStringList{"qcm"});
        QCOMPARE(first.listed, QStringList{"*.qcm"});
        // AnyFile, not ExistingFile: the name of a file that does not exist is accepted, which the
        // third load relies on.
        QCOMPARE(first.mode, QFileDialog::AnyFile);
        QVERIFY(!first.native);
        QVERIFY(first.sizeGrip);
        QVERIFY(first.modal);
        // Each load adds one such message, three in all by the end of the test.
        QCOMPARE(journal->entries, QStringList{"message: Les dossiers QCM sont prêts."});
        QCOMPARE(form().Etat->FichierQCM, folder + QStringLiteral("/Quiz1.qcm"));
        QCOMPARE(q<TLabel>("DRLabel12")->text(), QStringLiteral("Quiz1"));
        QCOMPARE(q<TLabel>("DRLabel1")->text(), QStringLiteral("QCM prêt"));
        QCOMPARE(form().Etat->NbQuestions, 3);

        // Offered again; a cancel reads it again.
        writeQuiz(folder + QStringLiteral("/Quiz1.qcm"), questions(4));
        // The file now holds four questions; after Escape the form still reads the offered file
        // again, so NbQuestions goes from 3 to 4.
        Seen second = loadAnswering([](QFileDialog *d) { QTest::keyClick(d, Qt::Key_Escape); });
        QVERIFY(second.came);
        // The dialog reopens in the folder of the last file, with that file's name already in the
        // box.
        QCOMPARE(second.directory, folder);
        QCOMPARE(second.nameBox, QStringLiteral("Quiz1.qcm"));
        QCOMPARE(form().Etat->FichierQCM, folder + QStringLiteral("/Quiz1.qcm"));
        QCOMPARE(form().Etat->NbQuestions, 4);

        // A typed name of a file that does not exist is taken; the reader finds nothing to open.
        Seen third = loadAnswering([](QFileDialog *d) { type(d, QStringLiteral("Absent.qcm")); });
        QVERIFY(third.came);
        QCOMPARE(form().Etat->FichierQCM, folder + QStringLiteral("/Absent.qcm"));
        QCOMPARE(q<TLabel>("DRLabel12")->text(), QStringLiteral("Absent"));
        QCOMPARE(q<TLabel>("DRLabel1")->text(), QStringLiteral("QCM prêt"));
        QCOMPARE(journal->entries.size(), 3); // only the three "ready" messages
        // The missing file leaves the count from the file read before it, 4.
        QCOMPARE(form().Etat->NbQuestions, 4);

        // Browsing in the dialog must not move the process's current directory.
        QCOMPARE(QDir::currentPath(), currentBefore);
    }
};

QTEST_MAIN(TestLoadingDialog)
#include "TestLoadingDialog.moc"
