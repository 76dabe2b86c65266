/*
 * Tests the TFormQCM quiz window as built by its constructor: placement, sizes, fonts, colours,
 * hints, cursors, start-up visibility, stacking order, and the event bindings stored as "On…"
 * dynamic properties. Behaviour is tested through real mouse clicks and drags or direct handler
 * calls: tool bars opening and closing, the quit button, window dragging, and the stopwatch
 * display driven by an injected manual clock. init makes a fresh form for each test function and
 * row, and cleanup destroys it. Components are looked up by object name through c(), and tests
 * that click or grab pixels first show the window and wait until it is exposed.
 */
#include "quiz_player/QuizState.h"
#include "quiz_player/UnitTalvero.h"

#include "platform/forms/Colors.h"
#include "platform/forms/TDRLabel.h"
#include "platform/forms/TGraphicControl.h"
#include "platform/forms/TEzRgnBtn.h"
#include "platform/forms/TImage.h"
#include "platform/forms/TImageList.h"
#include "platform/forms/TNotebook.h"
#include "platform/forms/TOpenDialog.h"
#include "platform/forms/TStopWatch.h"
#include "platform/forms/TToolBar.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace platform::forms;

namespace {

// Clock whose time moves only when a test changes now, so the elapsed-time text can be checked
// without real waiting.
class ManualClock : public Clock {
public:
    qint64 now = 0;
    qint64 milliseconds() const override { return now; }
};

// Reads the shown text of a label or a memo; any other widget gives a null string, which compares
// equal to an empty one.
QString textOf(QWidget *w)
{
    if (auto *l = qobject_cast<TLabel *>(w))
        return l->text();
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return m->toPlainText();
    return QString();
}

} // namespace

class TestQuizWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TFormQCM> form;

    // Searches the form's whole tree of descendants by object name; qFatal stops the entire test
    // run, so a misspelled name cannot pass unnoticed.
    QWidget *c(const char *name) const
    {
        QWidget *w = form->findChild<QWidget *>(QLatin1String(name));
        if (!w)
            qFatal("no component %s", name);
        return w;
    }
    // Joins the names of every bar that is not hidden, so two open bars would give
    // "ToolBar1ToolBar2" and fail any comparison against one name; isHidden reads each bar's own
    // flag, whether or not the window is shown.
    QString openToolBar() const
    {
        QString open;
        for (const char *bar : {"ToolBar1", "ToolBar2", "ToolBar3"})
            if (!c(bar)->isHidden())
                open += QLatin1String(bar);
        return open.isEmpty() ? QStringLiteral("none") : open;
    }
    // Mouse events and grab() need a mapped window, so the tests that use them call this first.
    void showAndWait()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

private slots:
    // A new form per test, so every test starts from the constructor's state.
    void init() { form = std::make_unique<TFormQCM>(); }
    void cleanup() { form.reset(); }

    void theWindow()
    {
        // The constructor also sets the global FormQCM to the form it builds.
        QCOMPARE(FormQCM, form.get());
        QCOMPARE(form->objectName(), QStringLiteral("FormQCM"));
        // The window has no frame; the dragging test checks that it is moved by a press on its
        // picture instead.
        QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form->pos(), QPoint(12, 49));
        QCOMPARE(form->size(), QSize(843, 524));
        QCOMPARE(QFontInfo(form->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(form->font().pixelSize(), 11);
    }

    // Place, size (0 where the component sizes itself to its text), visibility after start-up,
    // text and font of a sample of components.
    void components_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        const QString sans = QStringLiteral("MS Sans Serif"), arial = QStringLiteral("Arial");
        // A text left at its default is a null string, which makes components skip the text check;
        // pixels 0 makes it skip the font checks.
        auto row = [&](const char *name, QRect g, bool shown, const QString &text = {}, const QString &family = {},
                       int pixels = 0, bool bold = false) {
            QTest::newRow(name) << QString::fromLatin1(name) << g << shown << text << family << pixels << bold;
        };
        // Image1 fills the whole 843×524 window.
        row("Image1", {0, 0, 843, 524}, true);
        row("DRLabel3", {275, 16, 0, 0}, true, "Titre du QCM :", sans, 16, true);
        row("DRLabel12", {395, 18, 0, 0}, true, "?", sans, 13, true);
        row("DRLabel1", {688, 48, 0, 0}, true, "Pas de QCM", sans, 13, true);
        row("DRLabel14", {192, 40, 0, 0}, false, "Le QCM est terminé avec succès.", sans, 13, true);
        row("DRLabel2", {424, 45, 0, 0}, false, "Domaine :", sans, 13, true);
        row("DRLabel4", {17, 41, 0, 0}, false, "Fichier", arial, 15, true);
        row("DRLabel5", {81, 41, 0, 0}, false, "Paramétrer", arial, 15, true);
        row("DRLabel15", {272, 64, 0, 0}, true, "TARNIS", sans, 16, true);
        row("DRLabel16", {272, 85, 0, 0}, true, "Morvelle", sans, 11, true);
        row("DRLabel17", {272, 96, 0, 0}, true, "de BASTIRE", sans, 11, true);
        row("Label10", {142, 64, 0, 0}, false, "HH:mm :SS", sans, 11, false);
        row("Label9", {144, 74, 0, 0}, false, "00:00:00", sans, 13, true);
        row("DRLabel6", {104, 474, 0, 0}, true, "Résultat :", sans, 16, true);
        row("DRLabel7", {192, 474, 0, 0}, true, "0/0", sans, 16, true);
        row("Image3", {112, 70, 20, 19}, false);
        row("Image4", {165, 36, 27, 23}, false);
        row("Image5", {165, 36, 27, 23}, false);
        row("EzRgnBtn1", {16, 64, 85, 44}, true);
        row("EzRgnBtn7", {11, 39, 57, 20}, true);
        row("EzRgnBtn8", {76, 35, 90, 25}, false);
        row("EzRgnBtn9", {96, 38, 44, 21}, true);
        row("EzRgnBtn4", {528, 488, 53, 30}, false);
        row("EzRgnBtn5", {560, 488, 89, 30}, false);
        row("EzRgnBtn3", {632, 488, 53, 30}, false);
        row("EzRgnBtn2", {704, 488, 89, 30}, false);
        row("ToolBar1", {112, 64, 89, 33}, false);
        row("ToolBar2", {112, 64, 89, 33}, false);
        row("ToolBar3", {112, 64, 89, 33}, false);
        row("ToolButton9", {0, 2, 23, 25}, true);
        row("ToolButton12", {46, 2, 19, 25}, true);
        row("ToolButton4", {65, 2, 23, 25}, true);
        row("Notebook1", {24, 128, 297, 345}, true);
        // Passing "" gives a non-null string, so the memo's text is checked to be empty.
        row("Memo7", {0, 0, 297, 305}, true, "");
        row("EzRgnBtn15", {96, 312, 116, 31}, true);
        row("EzRgnBtn11", {16, 312, 116, 31}, false);
        row("EzRgnBtn12", {160, 312, 116, 31}, false);
        row("Image2", {0, 0, 297, 345}, true);
        // The scroll box shares the page rectangle of Image2 and Image8 but is hidden at start-up.
        row("ScrollBox1", {0, 0, 297, 345}, false);
        row("Image8", {0, 0, 297, 345}, false);
        row("DRLabel11", {16, 280, 0, 0}, false, "Temps écoulé :", sans, 13, false);
        row("DRLabel13", {168, 280, 0, 0}, false, "hh.mn.ss", sans, 13, false);
        row("Label7", {16, 264, 0, 0}, false, "Label7", sans, 13, false);
        row("Label8", {112, 280, 0, 0}, false, "Label8", sans, 13, false);
        row("Image6", {160, 264, 22, 22}, false);
        row("Image7", {160, 264, 22, 22}, false);
        row("EzRgnBtn14", {56, 264, 34, 35}, false);
        row("Notebook2", {347, 81, 478, 400}, true);
        row("Memo1", {8, 8, 465, 89}, true, "");
        row("CheckBox1", {16, 112, 97, 17}, false);
        row("Memo2", {32, 112, 441, 49}, true, "");
        row("CheckBox3", {16, 224, 97, 17}, false);
        row("Memo4", {32, 224, 441, 49}, true, "");
        row("CheckBox5", {16, 336, 97, 17}, false);
        row("Memo6", {32, 336, 441, 49}, true, "");
        row("ComboBox1", {496, 40, 137, 21}, false);
        row("Edit1", {16, 16, 257, 21}, false);
    }
    void components()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        // Object names are plain ASCII, so Latin-1 converts them exactly.
        QWidget *w = c(name.toLatin1());
        QCOMPARE(w->pos(), geometry.topLeft());
        // A width of 0 marks a label that sizes itself to its text, so only its position is
        // checked.
        if (geometry.width() > 0)
            QCOMPARE(w->size(), geometry.size());
        // isHidden is used instead of isVisible because the window is never shown here; isVisible
        // would be false for every widget.
        QCOMPARE(!w->isHidden(), shown);
        if (!text.isNull())
            QCOMPARE(textOf(w), text);
        if (pixels > 0) {
            QCOMPARE(w->font().family(), family);
            QCOMPARE(w->font().pixelSize(), pixels);
            QCOMPARE(w->font().bold(), bold);
            // The Arial rows are the prompts DRLabel4 and DRLabel5, and they are the rows expected
            // to be italic.
            QCOMPARE(w->font().italic(), family == QLatin1String("Arial")); // the two prompts
        }
    }

    void startState()
    {
        // Only the picture, the quit button, the two openers, the title, maker, status and score
        // labels and the two notebooks are shown on the window itself.
        QStringList shown;
        // children() lists only direct children, so widgets inside the notebooks and tool bars are
        // not counted here.
        for (QObject *o : form->children())
            if (auto *w = qobject_cast<QWidget *>(o); w && !w->isHidden())
                shown << w->objectName();
        // Both lists are sorted so the check does not depend on creation order.
        shown.sort();
        QStringList expected{"Image1", "EzRgnBtn1", "EzRgnBtn7", "EzRgnBtn9", "DRLabel3", "DRLabel12",
                             "DRLabel15", "DRLabel16", "DRLabel17", "DRLabel1", "DRLabel6", "DRLabel7",
                             "Notebook1", "Notebook2"};
        expected.sort();
        QCOMPARE(shown, expected);
        // Memo3 and Memo5 are not in the components table, but they must exist and be empty too.
        for (const char *memo : {"Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6"})
            QCOMPARE(textOf(c(memo)), QString());
        // Files are opened from a QCM folder in the home directory.
        QCOMPARE(form->OpenDialog1->initialDir(), QDir::homePath() + QStringLiteral("/QCM"));
        QCOMPARE(form->Etat->UniteProgramme, QString()); // no drive in this system's paths
        // The display timer runs from start-up, while the stopwatch it shows stays stopped.
        QVERIFY(form->Timer->isActive());
        QVERIFY(!form->StopWatch1->running());
    }

    // The tool bar openers and close buttons, from each state: at most one bar open, an opener
    // never toggles, a close button closes them all.
    void toolBars_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("to");
        // Each state is reached by pressing its opener, and "none" by pressing nothing.
        const char *states[] = {"none", "ToolBar1", "ToolBar2", "ToolBar3"};
        const std::pair<const char *, const char *> openers[] = {
            {"EzRgnBtn7", "ToolBar1"}, {"EzRgnBtn8", "ToolBar2"}, {"EzRgnBtn9", "ToolBar3"}};
        // 4 start states × (3 openers + 3 close buttons) give 24 rows.
        for (const char *from : states) {
            for (auto [opener, bar] : openers)
                QTest::addRow("%s, %s", from, opener) << from << opener << bar;
            // Each close button is expected to close whichever bar is open, not just its own.
            for (const char *closer : {"ToolButton13", "ToolButton8", "ToolButton4"})
                QTest::addRow("%s, %s", from, closer) << from << closer << "none";
        }
    }
    void toolBars()
    {
        QFETCH(QString, from);
        QFETCH(QString, press);
        QFETCH(QString, to);
        // EzRgnBtn8 is hidden at start-up, so it is shown here to make ToolBar2 reachable by a
        // click.
        c("EzRgnBtn8")->show(); // shown by the settings prompt in a run
        showAndWait();
        // For "none" this picks EzRgnBtn9, but that button is not clicked.
        const char *opener = from == "ToolBar1" ? "EzRgnBtn7" : from == "ToolBar2" ? "EzRgnBtn8" : "EzRgnBtn9";
        if (from != "none")
            QTest::mouseClick(c(opener), Qt::LeftButton);
        // Confirms the starting state before the press under test.
        QCOMPARE(openToolBar(), from);
        QWidget *target = c(press.toLatin1());
        // isVisible also needs every ancestor to be shown, so a close button inside a closed bar
        // is false here.
        if (target->isVisible()) {
            QTest::mouseClick(target, Qt::LeftButton);
        } else {
            // A close button of a bar that is not open cannot be clicked; its handler is run.
            QVERIFY(QMetaObject::invokeMethod(form.get(), QString(press + "Click").toLatin1()));
        }
        QCOMPARE(openToolBar(), to);
    }

    // An open bar covers the clock icon, the legend and the elapsed time: the window looks the
    // same with them shown or hidden.
    void openToolBarCoversTheStopwatch_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::newRow("file") << "EzRgnBtn7";
        QTest::newRow("settings") << "EzRgnBtn8";
        QTest::newRow("help") << "EzRgnBtn9";
    }
    void openToolBarCoversTheStopwatch()
    {
        QFETCH(QString, opener);
        c("EzRgnBtn8")->show();
        showAndWait();
        QTest::mouseClick(c(opener.toLatin1()), Qt::LeftButton);
        // Image3, Label10 and Label9 all start hidden, so the first grab shows the area without
        // them.
        const QList<QWidget *> stopwatch{c("Image3"), c("Label10"), c("Label9")};
        QRect around;
        for (QWidget *w : stopwatch)
            around |= w->geometry();
        // A 4-pixel margin on each side also catches anything drawn just outside the three
        // rectangles.
        around.adjust(-4, -4, 4, 4);
        const QImage without = form->grab(around).toImage();
        for (QWidget *w : stopwatch)
            w->show();
        const QImage with = form->grab(around).toImage();
        QVERIFY2(with == without, "the stopwatch shows beside the open bar");
        // and what the bar covers is shown when it closes
        form->ToolButton13Click();
        // Once the bar is closed, the now-shown stopwatch widgets change the pixels, which proves
        // the earlier match came from the bar covering them.
        QVERIFY(form->grab(around).toImage() != without);
    }

    void elapsedTimeDisplay()
    {
        ManualClock clock;
        // From here on, the stopwatch reads time from the manual clock.
        form->StopWatch1->setClock(clock);
        form->ResetTimer();
        QCOMPARE(textOf(c("Label9")), QStringLiteral("00:00:00"));
        form->StartTimer();
        // 25 h 4 min 37 s is 90277 s; dropping one whole day (86400 s) leaves 3877 s, which is 1 h
        // 4 min 37 s.
        clock.now += (25 * 3600 + 4 * 60 + 37) * 1000; // whole days are dropped
        // QTRY_COMPARE polls while events run, so the label is compared after Timer's next
        // one-second refresh.
        QTRY_COMPARE(textOf(c("Label9")), QStringLiteral("01:04:37")); // the one-second tick
        // Stopping the stopwatch also stops the display timer.
        form->StopTimer();
        QVERIFY(!form->Timer->isActive());
        clock.now += 3000;
        // Three more seconds pass on the clock while stopped; redrawing by hand must still show
        // the frozen time.
        form->AfficheTemps();
        QCOMPARE(textOf(c("Label9")), QStringLiteral("01:04:37"));
        form->StartTimer();
        QVERIFY(form->Timer->isActive());
        clock.now += 2000;
        // The 2 s run before the reset are dropped, and counting continues from zero without
        // stopping.
        form->ResetTimer(); // running: counts on from zero
        clock.now += 1000;
        form->AfficheTemps();
        // The one second since the reset is all that is shown.
        QCOMPARE(textOf(c("Label9")), QStringLiteral("00:00:01"));
    }

    void quitButtonClosesTheWindow()
    {
        showAndWait();
        QTest::mouseClick(c("EzRgnBtn1"), Qt::LeftButton);
        // Pressing the quit button leaves the window no longer visible.
        QVERIFY(!form->isVisible());
    }

    // Every event binding of the window, and no other.
    void bindings()
    {
        // Handler names are compared exactly as stored, so the entries must match the form's
        // property values letter for letter.
        const QList<std::tuple<const char *, const char *, const char *>> table = {
            {"FormQCM", "OnCreate", "FormCreate"},
            {"Image1", "OnMouseDown", "Image1MouseDown"},
            {"EzRgnBtn1", "OnClick", "EzRgnBtn1Click"},
            {"EzRgnBtn7", "OnClick", "EzRgnBtn7Click"},
            {"EzRgnBtn8", "OnClick", "EzRgnBtn8Click"},
            {"EzRgnBtn9", "OnClick", "EzRgnBtn9Click"},
            {"ToolButton13", "OnClick", "ToolButton13Click"},
            {"ToolButton8", "OnClick", "ToolButton8Click"},
            {"ToolButton4", "OnClick", "ToolButton4Click"},
            {"Timer", "OnTimer", "TimerTimer"},
            {"ToolButton9", "OnClick", "ToolButton9Click"},
            {"ToolButton10", "OnClick", "ToolButton10Click"},
            {"EzRgnBtn5", "OnClick", "FenetreCorrection"},
            {"CheckBox1", "OnClick", "SelectReponse1"},
            {"CheckBox2", "OnClick", "SelectReponse2"},
            {"CheckBox3", "OnClick", "SelecReponse3"},
            {"CheckBox4", "OnClick", "SelectReponse4"},
            {"CheckBox5", "OnClick", "SelectReponse5"},
            {"EzRgnBtn15", "OnClick", "EzRgnBtn15Click"},
            {"EzRgnBtn2", "OnClick", "Commencer"},
            {"EzRgnBtn3", "OnClick", "Question_Suivante"},
            {"EzRgnBtn4", "OnClick", "Precedente"},
            {"DRLabel4", "OnClick", "DRLabel4Click"},
            {"DRLabel5", "OnClick", "DRLabel5Click"},
            {"ComboBox1", "OnChange", "ComboBox1Change"},
            {"ToolButton5", "OnClick", "ToolButton5Click"},
            {"ToolButton6", "OnClick", "ToolButton6Click"},
            {"EzRgnBtn10", "OnClick", "EzRgnBtn10Click"},
            {"EzRgnBtn13", "OnClick", "EzRgnBtn13Click"},
            {"ToolButton2", "OnClick", "ToolButton2Click"},
            {"ToolButton1", "OnClick", "ToolButton1Click"},
        };
        QSet<QString> expected, found;
        for (auto [component, event, handler] : table)
            expected << QStringLiteral("%1.%2=%3").arg(component, event, handler);
        // The form itself is added because findChildren does not include it, and FormQCM carries
        // OnCreate.
        QList<QObject *> all = form->findChildren<QObject *>();
        all << form.get();
        for (QObject *o : all)
            for (const QByteArray &p : o->dynamicPropertyNames())
                if (p.startsWith("On"))
                    found << QStringLiteral("%1.%2=%3").arg(o->objectName(), p, o->property(p).toString());
        QCOMPARE(found, expected);
    }

    void labelsSizeThemselvesToTheirText()
    {
        auto *title = static_cast<TDRLabel *>(c("DRLabel12"));
        const QSize before = title->size();
        // DRLabel12 starts with the one-character text "?", so a long title must widen it more
        // than fivefold.
        title->setText(QStringLiteral("Histoire de la Révolution"));
        QVERIFY(title->width() > before.width() * 5);
        const QFontMetrics fm(title->font());
        // the text and its shadow, with the room that the font's ink takes beyond its rounded metrics
        const QSize text(fm.horizontalAdvance(title->text()) + 1, fm.height() + 1);
        // The width may lie between the text's advance plus the 1-pixel shadow and 3 pixels beyond
        // that.
        QVERIFY2(title->width() >= text.width() && title->width() <= text.width() + 3, qPrintable(QString::number(title->width())));
        QVERIFY2(title->height() >= text.height() && title->height() <= text.height() + 3, qPrintable(QString::number(title->height())));
    }

    void coloursHintsAndCursors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("cursor");
        auto row = [](const char *name, const char *hint, Qt::CursorShape cursor) {
            // Hints hold accented letters, so they are decoded from UTF-8; an empty hint means no
            // tooltip is set.
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(hint) << int(cursor);
        };
        row("EzRgnBtn1", "Quitter ce programme", Qt::PointingHandCursor);
        row("EzRgnBtn7", "", Qt::PointingHandCursor);
        row("EzRgnBtn2", "Commencer le QCM", Qt::PointingHandCursor);
        row("EzRgnBtn5", "Editer les résultats et le corrigé du QCM", Qt::PointingHandCursor);
        row("EzRgnBtn4", "Retour à la question précédente", Qt::PointingHandCursor);
        row("EzRgnBtn15", "", Qt::ArrowCursor);
        row("ToolButton10", "Charger un QCM.", Qt::PointingHandCursor);
        row("ToolButton13", "Fermer cette barre d'outils.", Qt::PointingHandCursor);
        row("ToolButton6", "QCM en mode entraînement.", Qt::PointingHandCursor);
        row("ToolButton1", "A propos de ce programme...", Qt::PointingHandCursor);
        row("Image3", "Chronomètre activé.", Qt::ArrowCursor);
        row("Image4", "Mode entraînement", Qt::ArrowCursor);
        row("Image5", "Mode examen", Qt::ArrowCursor);
        row("ComboBox1", "Choisissez un domaine pour le QCM", Qt::PointingHandCursor);
        row("ScrollBox1", "", Qt::PointingHandCursor);
        row("CheckBox4", "", Qt::PointingHandCursor);
    }
    void coloursHintsAndCursors()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        QFETCH(int, cursor);
        // Only the tooltip and the cursor shape are checked for each row.
        QCOMPARE(c(name.toLatin1())->toolTip(), hint);
        QCOMPARE(int(c(name.toLatin1())->cursor().shape()), cursor);
    }

    void labelColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("text");
        // Shadow colours are compared as the strings shadowColor returns: a system colour name
        // such as "clBtnHighlight" or a hex value such as "#008080".
        QTest::addColumn<QString>("shadow");
        QTest::newRow("DRLabel1") << "DRLabel1" << QColor(0, 128, 128) << "clBtnHighlight";
        QTest::newRow("DRLabel3") << "DRLabel3" << QColor(Qt::white) << "clBtnText";
        QTest::newRow("DRLabel4") << "DRLabel4" << QColor(255, 255, 0) << "#008080";
        QTest::newRow("DRLabel7") << "DRLabel7" << QColor(255, 0, 0) << "clBtnHighlight";
        QTest::newRow("DRLabel15") << "DRLabel15" << QColor(0, 0, 128) << "clGradientInactiveCaption";
        QTest::newRow("DRLabel2") << "DRLabel2" << QColor(255, 255, 255) << "#c0dcc0";
    }
    void labelColours()
    {
        QFETCH(QString, name);
        QFETCH(QColor, text);
        QFETCH(QString, shadow);
        auto *l = static_cast<TDRLabel *>(c(name.toLatin1()));
        QCOMPARE(l->currentTextColor(), text);
        QCOMPARE(l->shadowColor(), shadow);
        // Every label in the table is transparent, does not blink, and keeps a 300 ms blink
        // interval.
        QVERIFY(l->transparent());
        QCOMPARE(l->blink(), TDRLabel::blNone);
        QCOMPARE(l->blinkInterval(), 300);
    }

    void notebooksComboAndNonVisualComponents()
    {
        auto *book1 = static_cast<TNotebook *>(c("Notebook1"));
        QCOMPARE(book1->pageCaptions(), QStringList({"Examen", "Entrainement", "Correction", "Image"}));
        // The fourth page, "Image", is the one open at start-up.
        QCOMPARE(book1->pageIndex(), 3);
        QCOMPARE(book1->activePage(), QStringLiteral("Image"));
        QCOMPARE(static_cast<TNotebook *>(c("Notebook2"))->pageCaptions(), QStringList{"Default"});
        // A page's caption is held as the window title of its page widget, so Memo7 lies on the
        // "Correction" page.
        QCOMPARE(c("Memo7")->parentWidget()->windowTitle(), QStringLiteral("Correction"));

        auto *combo = static_cast<QComboBox *>(c("ComboBox1"));
        // 27 domain entries, the last of which (index 26) is empty.
        QCOMPARE(combo->count(), 27);
        QCOMPARE(combo->itemText(0), QStringLiteral("Français"));
        QCOMPARE(combo->itemText(19), QStringLiteral("E. P. S."));
        QCOMPARE(combo->itemText(25), QStringLiteral("Culture générale"));
        QCOMPARE(combo->itemText(26), QString());
        QVERIFY(combo->isEditable());
        QCOMPARE(combo->currentText(), QString());

        QCOMPARE(form->Timer->objectName(), QStringLiteral("Timer"));
        // The one-second interval is the tick that elapsedTimeDisplay waits for.
        QCOMPARE(form->Timer->interval(), 1000);
        QVERIFY(form->Timer->isActive());
        QCOMPARE(form->StopWatch1->objectName(), QStringLiteral("StopWatch1"));
        QVERIFY(!form->StopWatch1->running());
        QCOMPARE(form->OpenDialog1->filter(), QStringLiteral("qcm|*.qcm"));
        QCOMPARE(form->OpenDialog1->options(),
                 TOpenDialog::ofHideReadOnly | TOpenDialog::ofNoChangeDir | TOpenDialog::ofEnableSizing);
        QCOMPARE(form->ImageList1->count(), 4);
        QCOMPARE(form->ImageList2->count(), 3);
        QCOMPARE(form->ImageList3->count(), 3);
        // Every image list holds 16×16 pictures.
        for (auto *list : {form->ImageList1, form->ImageList2, form->ImageList3})
            for (int i = 0; i < list->count(); ++i)
                QCOMPARE(list->pixmap(i).size(), QSize(16, 16));
        for (const char *b : {"ToolButton9", "ToolButton10", "ToolButton13", "ToolButton5", "ToolButton6",
                              "ToolButton8", "ToolButton1", "ToolButton2", "ToolButton4"})
            QVERIFY2(!static_cast<QToolButton *>(c(b))->icon().isNull(), b);
    }

    // Pictures and labels lie beneath every control that is a window of its own.
    void picturesAndLabelsLieBeneathControls()
    {
        // Every widget of the form is checked as a parent, the form included.
        QList<QWidget *> parents = form->findChildren<QWidget *>();
        parents.append(form.get());
        for (QWidget *parent : parents) {
            bool controlSeen = false;
            // children() lists siblings from bottom to top of the stacking order, since Qt moves a
            // raised widget to the end of the list.
            for (QObject *o : parent->children()) {
                auto *w = qobject_cast<QWidget *>(o);
                // Non-widget objects and separate top-level windows are not part of the stacking
                // checked here.
                if (!w || w->isWindow())
                    continue;
                // Graphic controls, the pictures and labels, are the light widgets; any other
                // widget counts as a control.
                const bool light = qobject_cast<TGraphicControl *>(w);
                // Once a control has been seen, a later light sibling would be drawn above it, and
                // the test fails.
                QVERIFY2(!(light && controlSeen), qPrintable(w->objectName() + " lies above a control"));
                controlSeen = controlSeen || !light;
            }
        }
    }

    void overlapsFollowTheStacking()
    {
        // These widgets start hidden, so they are shown to make their overlaps testable.
        c("EzRgnBtn8")->show();
        c("DRLabel5")->show();
        c("EzRgnBtn3")->show();
        c("EzRgnBtn4")->show();
        c("EzRgnBtn5")->show();
        // "Aide" covers the middle of "Paramétrer" and of the prompt beneath.
        QCOMPARE(form->childAt(118, 48), c("EzRgnBtn9"));
        // At x = 80 the point lies outside EzRgnBtn9 (96 to 140) but inside EzRgnBtn8 (76 to 166),
        // which lies above DRLabel5.
        QCOMPARE(form->childAt(80, 48), c("EzRgnBtn8"));
        c("EzRgnBtn8")->hide();
        // With EzRgnBtn8 hidden, the prompt beneath it (from x = 81) becomes the topmost widget.
        QCOMPARE(form->childAt(84, 48), c("DRLabel5"));
        QCOMPARE(form->childAt(118, 48), c("EzRgnBtn9"));
        // The file prompt lies wholly under its opener.
        c("DRLabel4")->show();
        // DRLabel4 at (17, 41) lies inside EzRgnBtn7's rectangle (11 to 68, 39 to 59), which stays
        // on top.
        QCOMPARE(form->childAt(30, 48), c("EzRgnBtn7"));
        // The correction button lies above both of its neighbours.
        QCOMPARE(form->childAt(570, 500), c("EzRgnBtn5"));
        QCOMPARE(form->childAt(640, 500), c("EzRgnBtn5"));
        // An open tool bar covers the clock, its legend and the elapsed time.
        c("Image3")->show();
        c("Label9")->show();
        // (150, 80) lies in Label9, which starts at (144, 74).
        QCOMPARE(form->childAt(150, 80), c("Label9"));
        c("ToolBar2")->show();
        // ToolBar2 spans 112 to 201 by 64 to 97, so the point may hit one of its buttons, which is
        // why an ancestor of the hit widget is accepted too.
        QVERIFY(c("ToolBar2")->isAncestorOf(form->childAt(150, 80)) || form->childAt(150, 80) == c("ToolBar2"));
        // (115, 75) lies on the clock icon Image3 (112 to 132, 70 to 89), which the bar also
        // covers.
        QVERIFY(c("ToolBar2")->isAncestorOf(form->childAt(115, 75)) || form->childAt(115, 75) == c("ToolBar2"));
    }

    void defaultPictureIsStretchedInProportionAndCentred()
    {
        auto *image2 = static_cast<TImage *>(c("Image2"));
        QCOMPARE(image2->image().size(), QSize(170, 230));
        // A 170×230 picture is scaled by 345 / 230 = 1.5 to 255×345 to fill the height, then
        // centred across the 297-pixel width: (297 − 255) / 2 = 21.
        QCOMPARE(image2->pictureRect(), QRect(21, 0, 255, 345));
    }

    void dragging_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moves");
        // Any button pressed on the background picture drags the window; presses on labels and
        // buttons do not.
        QTest::newRow("left on the picture") << "Image1" << QPoint(600, 20) << int(Qt::LeftButton) << true;
        QTest::newRow("right on the picture") << "Image1" << QPoint(600, 20) << int(Qt::RightButton) << true;
        QTest::newRow("middle on the picture") << "Image1" << QPoint(200, 500) << int(Qt::MiddleButton) << true;
        QTest::newRow("left on a label") << "DRLabel3" << QPoint(5, 5) << int(Qt::LeftButton) << false;
        QTest::newRow("right on a label") << "DRLabel3" << QPoint(5, 5) << int(Qt::RightButton) << false;
        QTest::newRow("left on a button") << "EzRgnBtn1" << QPoint(10, 10) << int(Qt::LeftButton) << false;
        QTest::newRow("right on a button") << "EzRgnBtn1" << QPoint(10, 10) << int(Qt::RightButton) << false;
    }
    void dragging()
    {
        QFETCH(QString, on);
        QFETCH(QPoint, at);
        QFETCH(int, button);
        QFETCH(bool, moves);
        showAndWait();
        QWidget *target = c(on.toLatin1());
        const QPoint start = form->pos();
        const QPoint step(130, 90); // leaves the button's rectangle, so no click
        const auto b = Qt::MouseButton(button);
        // Positions are in the target's own coordinates; the press starts the drag and the move
        // carries the window by step.
        QTest::mousePress(target, b, {}, at);
        QTest::mouseMove(target, at + step);
        QTest::mouseRelease(target, b, {}, at + step);
        QTest::mouseMove(target, at); // after the release, the window no longer follows
        // The window moves by exactly the mouse step, and only when dragging applies.
        QCOMPARE(form->pos(), moves ? start + step : start);
        // The release lands outside the quit button, so the window stays open.
        QVERIFY(form->isVisible());
    }
};

// Runs the tests under a QApplication, which the widgets need.
QTEST_MAIN(TestQuizWindow)
#include "TestQuizWindow.moc"
