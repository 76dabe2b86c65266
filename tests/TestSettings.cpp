// The exam and training pages of the quiz window and the road to them: the domain box's change,
// the "Paramétrer" and "Fichier" prompts, the settings toolbar's mode buttons and the two
// validation buttons.
#include "quiz_player/UnitTalvero.h"

#include "platform/forms/Colors.h"
#include "platform/forms/TDRLabel.h"
#include "platform/forms/TEzRgnBtn.h"
#include "platform/forms/TGroupBox.h"
#include "platform/forms/TLabel.h"
#include "platform/forms/TNotebook.h"
#include "platform/forms/TStopWatch.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace platform::forms;

namespace {

class ManualClock : public Clock {
public:
    qint64 now = 0;
    qint64 milliseconds() const override { return now; }
};

QString textOf(const QWidget *w)
{
    if (auto *l = qobject_cast<const TLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return QString();
}

const QColor kYellow(255, 255, 0);

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

    ManualClock clock; // outlives the window, whose stopwatch reads it
    std::unique_ptr<TFormQCM> form;

    QWidget *c(const char *name) const
    {
        QWidget *w = form->findChild<QWidget *>(QLatin1String(name));
        if (!w)
            qFatal("no component %s", name);
        return w;
    }
    TDRLabel *label(const char *name) const { return static_cast<TDRLabel *>(c(name)); }
    TNotebook *notebook() const { return static_cast<TNotebook *>(c("Notebook1")); }
    bool shown(const char *name) const { return !c(name)->isHidden(); }
    QString openToolBar() const
    {
        QString open;
        for (const char *bar : {"ToolBar1", "ToolBar2", "ToolBar3"})
            if (shown(bar))
                open += QLatin1String(bar);
        return open.isEmpty() ? QStringLiteral("none") : open;
    }
    void showAndWait()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void click(const char *name)
    {
        QWidget *w = c(name);
        QVERIFY2(w->isVisible(), name);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2));
    }
    // What the platform does on the user's typing in the domain box.
    void userTypesDomain(const QString &text)
    {
        auto *combo = static_cast<QComboBox *>(c("ComboBox1"));
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), text);
    }
    // Opens the settings toolbar with its opener, as a user does once the opener is shown.
    void openSettingsToolBar()
    {
        c("EzRgnBtn8")->show();
        click("EzRgnBtn8");
        QCOMPARE(openToolBar(), QStringLiteral("ToolBar2"));
    }

private slots:
    void init()
    {
        clock.now = 1000;
        form = std::make_unique<TFormQCM>();
        form->StopWatch1->setClock(clock);
    }
    void cleanup() { form.reset(); }

    // Parent, place, size (0 where the component sizes itself to its text) and text of every
    // component of the two pages.
    void pageContents_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        auto row = [](const char *name, const char *parent, QRect g, const char *text = "") {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << g
                                << QString::fromUtf8(text);
        };
        row("DRLabel8", "PageExamen", {112, 8, 0, 0}, "Mode Examen");
        row("RadioGroup1", "PageExamen", {56, 32, 185, 57}, " Apparition des questions ");
        row("RadioButton1", "PageExamen", {72, 48, 161, 17}, "Toujours le même ordre");
        row("RadioButton2", "PageExamen", {72, 64, 113, 17}, "Ordre aléatoire");
        row("GroupBox1", "PageExamen", {56, 96, 185, 105}, " Minuterie pour ce QCM ");
        row("RadioButton3", "GroupBox1", {16, 24, 113, 17}, "Sans");
        row("Bevel1", "GroupBox1", {8, 48, 169, 9});
        row("RadioButton4", "GroupBox1", {16, 72, 57, 17}, "Avec");
        row("SpinEdit1", "GroupBox1", {64, 64, 57, 26});
        row("Label1", "GroupBox1", {128, 72, 0, 0}, "Minutes");
        row("GroupBox2", "PageExamen", {56, 208, 185, 65}, " Correction immédiate ");
        row("RadioButton5", "GroupBox2", {16, 16, 113, 17}, "Avec");
        row("RadioButton6", "GroupBox2", {16, 32, 113, 17}, "Sans");
        row("EzRgnBtn10", "PageExamen", {132, 305, 53, 30});
        row("DRLabel9", "PageEntrainement", {96, 8, 0, 0}, "Mode Entraînement");
        row("RadioGroup2", "PageEntrainement", {56, 40, 185, 73}, " Apparition des questions ");
        row("RadioButton7", "PageEntrainement", {72, 64, 161, 17}, "Toujours dans le même ordre");
        row("RadioButton8", "PageEntrainement", {72, 88, 113, 17}, "Ordre aléatoire");
        row("DRLabel10", "PageEntrainement", {56, 128, 0, 0}, "Il n'y a pas de minuterie dans ce mode. ");
        row("Label2", "PageEntrainement", {56, 168, 0, 0}, "La correction est donnée  avant que");
        row("Label3", "PageEntrainement", {56, 184, 0, 0}, "ne soit affichée la question suivante.");
        row("Label4", "PageEntrainement", {56, 216, 0, 0}, "Pas de note dans ce mode car un retour");
        row("Label5", "PageEntrainement", {56, 232, 0, 0}, "à la question précédente est possible.");
        row("Label6", "PageEntrainement", {24, 248, 0, 0}, "");
        row("EzRgnBtn13", "PageEntrainement", {128, 288, 53, 30});
    }
    void pageContents()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QWidget *w = c(name.toLatin1());
        QCOMPARE(w->parentWidget()->objectName(), parent);
        QCOMPARE(w->pos(), geometry.topLeft());
        if (geometry.width() > 0)
            QCOMPARE(w->size(), geometry.size());
        QCOMPARE(textOf(w), text);
        QVERIFY(!w->isHidden());
    }

    void pageFontsAndShadows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("shadow"); // invalid: not a 3D label
        const QColor silver(192, 192, 192);
        QTest::newRow("DRLabel8") << "DRLabel8" << 13 << false << silver;
        QTest::newRow("DRLabel9") << "DRLabel9" << 13 << false << silver;
        QTest::newRow("DRLabel10") << "DRLabel10" << 11 << false << colorFromName(QStringLiteral("clBtnHighlight"));
        QTest::newRow("Label2") << "Label2" << 11 << false << QColor();
        QTest::newRow("RadioButton1") << "RadioButton1" << 11 << false << QColor();
        QTest::newRow("SpinEdit1") << "SpinEdit1" << 13 << true << QColor();
    }
    void pageFontsAndShadows()
    {
        QFETCH(QString, name);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(QColor, shadow);
        QWidget *w = c(name.toLatin1());
        QCOMPARE(w->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(w->font().pixelSize(), pixels);
        QCOMPARE(w->font().bold(), bold);
        if (shadow.isValid()) {
            auto *l = static_cast<TDRLabel *>(w);
            QCOMPARE(colorFromName(l->shadowColor()), shadow);
            QVERIFY(l->ctl3D());
            QCOMPARE(l->deep(), 1);
            QCOMPARE(l->blink(), TDRLabel::blNone);
            QCOMPARE(l->currentTextColor(), colorFromName(QStringLiteral("clWindowText")));
        }
    }

    // A group box's caption lies on its frame's top line, left of which nothing is drawn above
    // the line; inside, the page shows through, and the radio buttons placed over a radio
    // group's frame lie below its top line.
    void groupBoxesLookLikeTheDefinition_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("firstRadio");
        QTest::newRow("RadioGroup1") << "RadioGroup1" << "Examen" << "RadioButton1";
        QTest::newRow("GroupBox1") << "GroupBox1" << "Examen" << "RadioButton3";
        QTest::newRow("GroupBox2") << "GroupBox2" << "Examen" << "RadioButton5";
        QTest::newRow("RadioGroup2") << "RadioGroup2" << "Entrainement" << "RadioButton7";
    }
    void groupBoxesLookLikeTheDefinition()
    {
        QFETCH(QString, name);
        QFETCH(QString, page);
        QFETCH(QString, firstRadio);
        notebook()->setActivePage(page);
        showAndWait();
        auto *box = static_cast<TGroupBox *>(c(name.toLatin1()));
        const int top = box->frameTop();
        QVERIFY(top > 0 && top < 10);
        const QImage look = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb white = qRgb(255, 255, 255);
        QVERIFY2(look.pixel(3, top) != white, "no frame line left of the caption");
        for (int y = 0; y < top; ++y)
            QCOMPARE(look.pixel(3, y), white);
        // The caption's leading blank, on the parent's colour, breaks the line.
        QVERIFY(box->title().startsWith(' '));
        const int blank = box->fontMetrics().horizontalAdvance(QLatin1Char(' '));
        QVERIFY(blank > 0);
        QVERIFY2(look.pixel(7, top) != white, "the line stops short of the caption");
        for (int x = 8; x < 8 + blank; ++x)
            QCOMPARE(look.pixel(x, top), white);
        QCOMPARE(look.pixel(box->width() - 10, box->height() - 6), white); // not filled
        QWidget *radio = c(firstRadio.toLatin1());
        QVERIFY(radio->mapTo(form.get(), QPoint(0, 0)).y() > box->mapTo(form.get(), QPoint(0, top)).y());
    }

    void minutesBox()
    {
        auto *spin = static_cast<QSpinBox *>(c("SpinEdit1"));
        QCOMPARE(spin->minimum(), 2);
        QCOMPARE(spin->maximum(), 120);
        QCOMPARE(spin->value(), 10);
    }

    void validationButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("exam") << "EzRgnBtn10" << "Valider les paramètres du mode examen";
        QTest::newRow("training") << "EzRgnBtn13" << "Valider les paramètres du mode Entraînement";
    }
    void validationButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        auto *b = static_cast<TEzRgnBtn *>(c(name.toLatin1()));
        QCOMPARE(b->toolTip(), hint);
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(b->pictureIdle(), QStringLiteral(":/pictures/btn_valider_idle.png"));
        QCOMPARE(b->pictureDisabled(), b->pictureIdle());
        QCOMPARE(b->property("OnClick").toString(), name + QStringLiteral("Click"));
    }

    // Radio buttons with the same parent form one group; the four groups are independent.
    void radioGroups_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("order, exam") << "Examen" << "RadioButton2"
                                     << QStringList{"RadioButton2", "RadioButton3", "RadioButton5", "RadioButton7"};
        QTest::newRow("timer") << "Examen" << "RadioButton4"
                               << QStringList{"RadioButton1", "RadioButton4", "RadioButton5", "RadioButton7"};
        QTest::newRow("correction") << "Examen" << "RadioButton6"
                                    << QStringList{"RadioButton1", "RadioButton3", "RadioButton6", "RadioButton7"};
        QTest::newRow("order, training") << "Entrainement" << "RadioButton8"
                                         << QStringList{"RadioButton1", "RadioButton3", "RadioButton5", "RadioButton8"};
    }
    void radioGroups()
    {
        QFETCH(QString, page);
        QFETCH(QString, press);
        QFETCH(QStringList, checked);
        notebook()->setActivePage(page);
        showAndWait();
        click(press.toLatin1());
        QStringList now;
        for (QRadioButton *r : form->findChildren<QRadioButton *>())
            if (r->isChecked())
                now << r->objectName();
        now.sort();
        QCOMPARE(now, checked);
    }

    // The settings toolbar's mode buttons turn the notebook and close the toolbars; only a
    // validation sets a mode.
    void modeButtons_data()
    {
        QTest::addColumn<QString>("fromPage");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("page");
        QTest::newRow("exam") << "Image" << QStringList{"ToolButton5"} << "Examen";
        QTest::newRow("training") << "Image" << QStringList{"ToolButton6"} << "Entrainement";
        QTest::newRow("exam, then training") << "Image" << QStringList{"ToolButton5", "ToolButton6"} << "Entrainement";
        QTest::newRow("training, then exam") << "Image" << QStringList{"ToolButton6", "ToolButton5"} << "Examen";
        QTest::newRow("from the results") << "Correction" << QStringList{"ToolButton5"} << "Examen";
    }
    void modeButtons()
    {
        QFETCH(QString, fromPage);
        QFETCH(QStringList, presses);
        QFETCH(QString, page);
        notebook()->setActivePage(fromPage);
        showAndWait();
        for (const QString &press : presses) {
            openSettingsToolBar();
            click(press.toLatin1());
            QCOMPARE(openToolBar(), QStringLiteral("none"));
        }
        QCOMPARE(notebook()->activePage(), page);
        QVERIFY(c(page == "Examen" ? "EzRgnBtn10" : "EzRgnBtn13")->isVisible());
        for (const char *unchanged : {"Image3", "Image4", "Image5", "DRLabel4"})
            QVERIFY2(!shown(unchanged), unchanged);
        QVERIFY(!form->StopWatch1->running());
    }

    // What each validation does to the icons and the stopwatch, from a window left in the other
    // mode (the icons of its last validation, the clock icon of a run shown).
    void validations_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("choices"); // radio buttons pressed and minutes typed first
        QTest::addColumn<bool>("watchRunning");    // before the validation
        QTest::addColumn<bool>("clock");           // Image3 afterwards
        QTest::addColumn<bool>("exam");            // Image5
        QTest::addColumn<bool>("training");        // Image4
        QTest::addColumn<bool>("runningAfter");
        QTest::newRow("exam, no timer") << "EzRgnBtn10" << QStringList{} << false << false << true << false << true;
        QTest::newRow("exam, timer") << "EzRgnBtn10" << QStringList{"RadioButton4"} << false << true << true << false
                                     << true;
        QTest::newRow("exam, timer chosen then dropped")
            << "EzRgnBtn10" << QStringList{"RadioButton4", "RadioButton3"} << false << false << true << false << true;
        QTest::newRow("exam, no timer, other options changed")
            << "EzRgnBtn10" << QStringList{"RadioButton2", "RadioButton6", "120"} << false << false << true << false
            << true;
        QTest::newRow("exam, timer, watch already running")
            << "EzRgnBtn10" << QStringList{"RadioButton4"} << true << true << true << false << true;
        QTest::newRow("training, watch stopped") << "EzRgnBtn13" << QStringList{} << false << false << false << true
                                                 << false;
        QTest::newRow("training, watch running") << "EzRgnBtn13" << QStringList{"RadioButton8"} << true << false
                                                 << false << true << true;
    }
    void validations()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, choices);
        QFETCH(bool, watchRunning);
        QFETCH(bool, clock);
        QFETCH(bool, exam);
        QFETCH(bool, training);
        QFETCH(bool, runningAfter);
        const bool isExam = button == "EzRgnBtn10";
        // The window as the other mode's validation and a run's first question leave it.
        c("Image3")->show();
        c(isExam ? "Image4" : "Image5")->show();
        if (watchRunning)
            form->StartTimer();
        else
            form->StopTimer();
        const bool timerBefore = form->Timer->isActive();

        showAndWait();
        openSettingsToolBar();
        click(isExam ? "ToolButton5" : "ToolButton6");
        for (const QString &choice : choices) {
            if (choice.startsWith("RadioButton")) {
                click(choice.toLatin1());
            } else {
                auto *spin = static_cast<QSpinBox *>(c("SpinEdit1"));
                spin->selectAll();
                QTest::keyClicks(spin, choice);
                QCOMPARE(spin->value(), choice.toInt());
            }
        }
        click("EzRgnBtn9"); // a toolbar open at the validation is closed too
        click(button.toLatin1());

        QCOMPARE(notebook()->activePage(), QStringLiteral("Image"));
        QCOMPARE(openToolBar(), QStringLiteral("none"));
        QVERIFY(shown("DRLabel4"));
        QCOMPARE(label("DRLabel4")->blink(), TDRLabel::blBlink);
        QCOMPARE(shown("Image3"), clock);
        QCOMPARE(shown("Image5"), exam);
        QCOMPARE(shown("Image4"), training);
        QCOMPARE(form->StopWatch1->running(), runningAfter);
        QCOMPARE(form->Timer->isActive(), isExam ? true : timerBefore);
    }

    // An exam validation after a run's summary: the stopwatch counts on from the run's final
    // time, without a reset.
    void examValidationAfterTheResultsCountsOn()
    {
        form->StartTimer();
        clock.now += 95 * 1000;
        form->StopTimer(); // the summary
        notebook()->setActivePage(QStringLiteral("Correction"));
        QCOMPARE(c("Label9")->property("text").toString(), QStringLiteral("00:01:35"));
        clock.now += 60 * 1000; // time spent reading the results is not counted
        showAndWait();
        openSettingsToolBar();
        click("ToolButton5");
        click("EzRgnBtn10");
        QCOMPARE(notebook()->activePage(), QStringLiteral("Image"));
        clock.now += 5 * 1000;
        QTRY_COMPARE(c("Label9")->property("text").toString(), QStringLiteral("00:01:40")); // the next tick
    }

    // The domain box's change event, raised as the platform raises it: on the user's typing or
    // list choice, not when the program writes the text (a load raises it itself).
    void domainBoxChange_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<bool>("domainLabelStopped");
        QTest::newRow("typed") << "type" << "Histoire" << true << true;
        QTest::newRow("typed, then erased") << "type" << "" << true << false;
        QTest::newRow("chosen from the list") << "choose" << "Géographie" << true << true;
        QTest::newRow("written by the program") << "program" << "Histoire" << false << false;
        QTest::newRow("chosen by the program") << "programIndex" << "Géographie" << false << false;
    }
    void domainBoxChange()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(bool, prompt);
        QFETCH(bool, domainLabelStopped);
        auto *combo = static_cast<QComboBox *>(c("ComboBox1"));
        label("DRLabel2")->setBlink(TDRLabel::blBlink); // shows whether the change stopped it
        if (how == "type") {
            userTypesDomain(QStringLiteral("x"));
            label("DRLabel2")->setBlink(TDRLabel::blBlink);
            if (text.isEmpty())
                QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
            else
                userTypesDomain(text);
        } else if (how == "choose") {
            const int index = combo->findText(text);
            combo->setCurrentIndex(index);
            emit combo->activated(index); // the platform's notification of a list choice
        } else if (how == "program") {
            combo->setEditText(text);
        } else {
            combo->setCurrentIndex(combo->findText(text));
        }
        QCOMPARE(combo->currentText(), text);
        QCOMPARE(shown("DRLabel5"), prompt);
        QCOMPARE(label("DRLabel5")->blink(), prompt ? TDRLabel::blBlink : TDRLabel::blNone);
        QCOMPARE(label("DRLabel2")->blink(), domainLabelStopped ? TDRLabel::blNone : TDRLabel::blBlink);
        QVERIFY(!shown("DRLabel2"));
        QVERIFY(!shown("ComboBox1"));
    }

    // Each prompt blinks between yellow and its own colour, and stops yellow when clicked.
    void promptsBlink_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QColor>("off");
        QTest::newRow("Paramétrer") << "DRLabel5" << QColor(); // the window's colour
        QTest::newRow("Fichier") << "DRLabel4" << colorFromName(QStringLiteral("clScrollBar"));
    }
    void promptsBlink()
    {
        QFETCH(QString, prompt);
        QFETCH(QColor, off);
        if (!off.isValid())
            off = form->palette().color(form->backgroundRole());
        QVERIFY(off != kYellow);
        TDRLabel *l = label(prompt.toLatin1());
        if (prompt == "DRLabel5")
            form->ComboBox1Change();
        else
            form->EzRgnBtn13Click();
        QCOMPARE(l->blink(), TDRLabel::blBlink);
        QCOMPARE(l->blinkInterval(), 300);
        QTRY_COMPARE(l->currentTextColor(), off);
        QTRY_COMPARE(l->currentTextColor(), kYellow);
        QTRY_COMPARE(l->currentTextColor(), off);
        // A click as the label raises it (the "Fichier" prompt lies under its opener).
        QVERIFY(QMetaObject::invokeMethod(l, "clicked"));
        QVERIFY(l->isHidden());
        QCOMPARE(l->blink(), TDRLabel::blNone);
        QCOMPARE(l->currentTextColor(), kYellow);
    }

    // The prompts open their toolbar from any toolbar state and show its opener.
    void promptsOpenTheirToolBar_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("opener");
        for (const char *from : {"none", "ToolBar1", "ToolBar2", "ToolBar3"}) {
            QTest::addRow("Paramétrer, %s open", from) << "DRLabel5" << from << "ToolBar2" << "EzRgnBtn8";
            QTest::addRow("Fichier, %s open", from) << "DRLabel4" << from << "ToolBar1" << "EzRgnBtn7";
        }
    }
    void promptsOpenTheirToolBar()
    {
        QFETCH(QString, prompt);
        QFETCH(QString, from);
        QFETCH(QString, bar);
        QFETCH(QString, opener);
        c(prompt.toLatin1())->show();
        c("EzRgnBtn7")->hide(); // shows that the prompt shows its opener
        if (from != "none")
            c(from.toLatin1())->show();
        QVERIFY(QMetaObject::invokeMethod(c(prompt.toLatin1()), "clicked"));
        QCOMPARE(openToolBar(), bar);
        QVERIFY(shown(opener.toLatin1()));
        QVERIFY(!shown(prompt.toLatin1()));
    }

    // The whole road by the user's hand: the domain typed, the visible end of the "Paramétrer"
    // prompt, the exam mode button, "Avec", the validation, then the file opener over the
    // blinking "Fichier" prompt.
    void roadThroughTheSettings()
    {
        showAndWait();
        userTypesDomain(QStringLiteral("Astronomie"));
        QVERIFY(c("DRLabel5")->isVisible());
        // "Aide" covers the prompt's middle: its left end takes the click.
        const QPoint leftEnd(3, 8);
        QCOMPARE(form->childAt(c("DRLabel5")->mapTo(form.get(), leftEnd)), c("DRLabel5"));
        QTest::mouseClick(c("DRLabel5"), Qt::LeftButton, {}, leftEnd);
        QCOMPARE(openToolBar(), QStringLiteral("ToolBar2"));
        QVERIFY(c("EzRgnBtn8")->isVisible());
        click("ToolButton5");
        QCOMPARE(notebook()->activePage(), QStringLiteral("Examen"));
        click("RadioButton4");
        click("EzRgnBtn10");
        QVERIFY(c("Image3")->isVisible());
        QVERIFY(c("Image5")->isVisible());
        QVERIFY(form->StopWatch1->running());
        QVERIFY(c("DRLabel4")->isVisible());
        QCOMPARE(form->childAt(30, 48), c("EzRgnBtn7")); // the prompt lies under the file opener
        click("EzRgnBtn7");
        QCOMPARE(openToolBar(), QStringLiteral("ToolBar1"));
        // The settings opener stays and reopens the settings toolbar.
        QTest::mouseClick(c("EzRgnBtn8"), Qt::LeftButton, {}, QPoint(8, 12));
        QCOMPARE(openToolBar(), QStringLiteral("ToolBar2"));
    }
};

QTEST_MAIN(TestSettings)
#include "TestSettings.moc"
