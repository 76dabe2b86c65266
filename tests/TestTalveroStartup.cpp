/*
 * Checks how the program starts and ends through TApplication. It must give Qt's standard buttons
 * French texts and set the window icon. The first form created becomes the main form, and closing
 * it ends Run with 0 and destroys every form made through the application. An exception thrown in
 * a click handler must become an error box, after which the window keeps working. OtherForm is the
 * second window, with a button that throws on its first click only.
 */
#include "quiz_player/UnitTalvero.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/TApplication.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

using namespace platform::forms;

// A second window, standing in for the secondary windows of the program.
class OtherForm : public TForm {
    Q_OBJECT
public:
    // The build lambda passed to create makes the button; its OnClick property names the slot that
    // a click reaches.
    OtherForm()
    {
        create([this] {
            setObjectName(QStringLiteral("Other"));
            auto *b = new QPushButton(QStringLiteral("Erreur"), this);
            b->setObjectName(QStringLiteral("Button1"));
            b->setProperty("OnClick", QStringLiteral("Button1Click"));
        });
    }
    int clicks = 0;

public slots:
    // Throwing on the first click only lets the test's second click show that the handler runs
    // again.
    void Button1Click()
    {
        if (++clicks == 1)
            throw EInOutError("Lecture au-delà de la fin de fichier");
    }
};

class TestTalveroStartup : public QObject {
    Q_OBJECT
private slots:
    void frenchTextsAndProgramIcon()
    {
        TApplication application(QStringLiteral(":/pictures/talvero_icon.png"));
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        // The ampersand is removed because a mnemonic marker may sit in the button text.
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), QStringLiteral("Annuler"));
        QVERIFY(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    // The quiz window alone is shown; closing it, by its quit button or by the window system,
    // ends the loop while another window is shown, and every window goes with the program.
    void closingTheQuizWindowEndsTheProgram_data()
    {
        QTest::addColumn<bool>("byQuitButton");
        QTest::newRow("quit button") << true;
        QTest::newRow("window closed") << false;
    }
    void closingTheQuizWindowEndsTheProgram()
    {
        QFETCH(bool, byQuitButton);
        QPointer<TFormQCM> quiz;
        QPointer<OtherForm> other;
        QStringList shownAtStart;
        bool otherShownAtClose = false;
        {
            TApplication application(QStringLiteral(":/pictures/talvero_icon.png"));
            quiz = application.CreateForm<TFormQCM>();
            other = application.CreateForm<OtherForm>();
            QCOMPARE(application.MainForm(), quiz.data());
            QCOMPARE(FormQCM, quiz.data());
            // With a zero delay this runs once Run's event loop has started; the visible windows
            // are recorded before Other is shown, so only FormQCM is expected.
            QTimer::singleShot(0, quiz, [&] {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (w->isVisible())
                        shownAtStart << w->objectName();
                other->show();
                otherShownAtClose = other->isVisible();
                if (byQuitButton)
                    QTest::mouseClick(quiz->findChild<QWidget *>(QStringLiteral("EzRgnBtn1")), Qt::LeftButton);
                else
                    quiz->close();
            });
            // If closing the quiz window failed to end the loop, this makes Run return 1 after 20
            // s, so the comparison fails instead of hanging.
            QTimer failsafe;
            failsafe.callOnTimeout([] { QCoreApplication::exit(1); });
            failsafe.start(20000);
            QCOMPARE(application.Run(), 0);
            // The title is read while the application still exists; at the end of the block both
            // QPointers must turn null.
            QCOMPARE(quiz->windowTitle(), applicationTitle()); // the task bar's label
        }
        QCOMPARE(shownAtStart, QStringList{QStringLiteral("FormQCM")});
        QVERIFY(otherShownAtClose);
        QVERIFY(quiz.isNull());
        QVERIFY(other.isNull());
    }

    // Through a real message box: the message with a full stop, the error icon, the program's
    // title as caption; the next click works.
    void handlerErrorShowsTheErrorBox()
    {
        TApplication application(QStringLiteral(":/pictures/talvero_icon.png"));
        OtherForm *form = application.CreateForm<OtherForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QString text, caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The click blocks inside the message box's own loop, so this timer polls every 10 ms for
        // the modal box, records it and presses OK.
        QTimer answer;
        answer.callOnTimeout([&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                text = box->text();
                caption = box->windowTitle();
                icon = box->icon();
                box->button(QMessageBox::Ok)->click();
            }
        });
        answer.start(10);
        auto *button = form->findChild<QPushButton *>(QStringLiteral("Button1"));
        QTest::mouseClick(button, Qt::LeftButton); // returns once the box is answered
        // The exception's text is shown with a full stop added.
        QCOMPARE(text, QStringLiteral("Lecture au-delà de la fin de fichier."));
        QCOMPARE(caption, applicationTitle());
        QCOMPARE(icon, QMessageBox::Critical);
        // This click does not throw, so clicks reaches 2 and the form stays shown.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(form->clicks, 2);
        QVERIFY(form->isVisible());
    }
};

QTEST_MAIN(TestTalveroStartup)
#include "TestTalveroStartup.moc"
