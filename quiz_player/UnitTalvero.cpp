/*
 * Sets up the quiz window and keeps its elapsed-time display. The constructor makes the non-visual
 * components: a one-second timer, a stopwatch, the open dialog with its qcm filter and three image
 * lists of toolbar pictures. It starts the timer before the window definition is built, and the
 * creation handler then puts every part in the no-quiz state. Each tick redraws the stopwatch's
 * reading through AfficheTemps, and each of the three openers shows its own toolbar while hiding
 * the other two.
 */
#include "quiz_player/UnitTalvero.h"

#include "quiz_player/FormeFenetre.h"
#include "quiz_player/QuizState.h"
#include "ui_UnitTalvero.h"

#include "platform/forms/Paths.h"
#include "platform/forms/TImageList.h"
#include "platform/forms/TOpenDialog.h"
#include "platform/forms/TStopWatch.h"
#include "platform/forms/WindowDrag.h"

#include <QCoreApplication>
#include <QDir>
#include <QTime>
#include <QTimer>

using namespace platform::forms;

TFormQCM *FormQCM = nullptr;

namespace {
// Turns bare names into resource paths in the order given, e.g. tool_load becomes
// :/pictures/tool_load.png.
QStringList pictures(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *n : names)
        list << QStringLiteral(":/pictures/%1.png").arg(QLatin1String(n));
    return list;
}
} // namespace

QString DossierDesQCM()
{
    return QDir::homePath() + QStringLiteral("/QCM");
}

TFormQCM::TFormQCM(QWidget *parent) : TForm(parent), ui(new Ui::TFormQCM), Etat(new engine::QuizState)
{
    FormQCM = this;

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(1000);
    Timer->setProperty("OnTimer", QStringLiteral("TimerTimer"));
    StopWatch1 = new TStopWatch(QStringLiteral("StopWatch1"), this);
    OpenDialog1 = new TOpenDialog(QStringLiteral("OpenDialog1"), this);
    OpenDialog1->setFilter(QStringLiteral("qcm|*.qcm"));
    OpenDialog1->setOptions(TOpenDialog::ofHideReadOnly | TOpenDialog::ofNoChangeDir | TOpenDialog::ofEnableSizing);
    ImageList1 = new TImageList(QStringLiteral("ImageList1"),
                                pictures({"tool_restart", "tool_load", "tool_globe", "tool_close"}), this);
    ImageList2 = new TImageList(QStringLiteral("ImageList2"), pictures({"tool_exam", "tool_training", "tool_close"}), this);
    ImageList3 = new TImageList(QStringLiteral("ImageList3"), pictures({"tool_about", "tool_help", "tool_close"}), this);
    // Ticking starts at construction, so the clock label is redrawn every second even before an
    // exam; StartTimer restarts it only after StopTimer stopped it.
    Timer->start();

    // The definition is built last, so the timer, stopwatch, dialog and image lists already exist
    // for any handler it triggers.
    create([this] { ui->setupUi(this); });
}

TFormQCM::~TFormQCM()
{
    // Clears the global only if it still names this window, so a newer quiz window stays
    // published.
    if (FormQCM == this)
        FormQCM = nullptr;
}

void TFormQCM::FormCreate()
{
    FormeFenetre(this, ui->Image1->image(), qRgb(255, 0, 255));
    // Keeps the drive of the program's own path in the quiz state.
    Etat->UniteProgramme = ExtractFileDrive(QCoreApplication::applicationFilePath());
    AfficheTemps();
    ui->ToolBar1->hide();
    ui->ToolBar2->hide();
    ui->ToolBar3->hide();
    ui->EzRgnBtn7->show();
    ui->EzRgnBtn8->hide();
    ui->EzRgnBtn5->hide();
    ui->EzRgnBtn4->hide();
    ui->EzRgnBtn3->hide();
    ui->EzRgnBtn2->hide();
    ui->DRLabel4->hide();
    ui->DRLabel5->hide();
    for (QWidget *box : {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3, ui->CheckBox4, ui->CheckBox5})
        box->hide();
    ui->Memo1->clear();
    ui->Memo2->clear();
    ui->Memo3->clear();
    ui->Memo4->clear();
    ui->Memo5->clear();
    ui->Memo6->clear();
    ui->DRLabel1->setText(QStringLiteral("Pas de QCM"));
    // The same page index QCMPret returns to after each load or restart.
    ui->Notebook1->setPageIndex(3);
    ui->Image2->show();
    // The casts give the initializer list one element type, since these components are of
    // different classes.
    for (QWidget *w : {static_cast<QWidget *>(ui->ScrollBox1), static_cast<QWidget *>(ui->Image3),
                       static_cast<QWidget *>(ui->Label9), static_cast<QWidget *>(ui->Label10),
                       static_cast<QWidget *>(ui->Image4), static_cast<QWidget *>(ui->Image5),
                       static_cast<QWidget *>(ui->Image8), static_cast<QWidget *>(ui->DRLabel14)})
        w->hide();
    ResetTimer();
    // The quiz folder has no drive here: the dialog starts in the home folder's QCM.
    OpenDialog1->setInitialDir(DossierDesQCM());
}

void TFormQCM::Image1MouseDown(const MouseData &mouse)
{
    beginWindowDrag(this, mouse.button, mouse.globalPos);
}

void TFormQCM::EzRgnBtn1Click()
{
    close();
}

// Each opener shows its own toolbar and hides the other two, so one toolbar at a time is left
// open.
void TFormQCM::EzRgnBtn7Click()
{
    ui->ToolBar1->show();
    ui->ToolBar2->hide();
    ui->ToolBar3->hide();
}

void TFormQCM::EzRgnBtn8Click()
{
    ui->ToolBar2->show();
    ui->ToolBar1->hide();
    ui->ToolBar3->hide();
}

void TFormQCM::EzRgnBtn9Click()
{
    ui->ToolBar3->show();
    ui->ToolBar2->hide();
    ui->ToolBar1->hide();
}

void TFormQCM::hideToolBars()
{
    ui->ToolBar1->hide();
    ui->ToolBar2->hide();
    ui->ToolBar3->hide();
}

// These toolbar buttons only fold all three toolbars away.
void TFormQCM::ToolButton13Click()
{
    hideToolBars();
}

void TFormQCM::ToolButton8Click()
{
    hideToolBars();
}

void TFormQCM::ToolButton4Click()
{
    hideToolBars();
}

// Bound to nothing: the window has neither of these components.
void TFormQCM::ToolButton11Click() {}

void TFormQCM::EzRgnBtn6Click() {}

void TFormQCM::TimerTimer()
{
    AfficheTemps();
}

void TFormQCM::AfficheTemps()
{
    // The time of day of the elapsed time: whole days are dropped.
    const qint64 dayMs = 24 * 3600 * 1000;
    // E.g. an elapsed 90061000 ms is one day plus 3661000 ms and shows 01:01:01.
    ui->Label9->setText(QTime::fromMSecsSinceStartOfDay(int(StopWatch1->Elapsed() % dayMs))
                            .toString(QStringLiteral("HH:mm:ss")));
}

// Restarts the ticks only when they were stopped, so a running timer is not restarted, then starts
// the stopwatch.
void TFormQCM::StartTimer()
{
    if (!Timer->isActive())
        Timer->start();
    StopWatch1->Start();
}

// Stops the count before the ticks and redraws once, so the label keeps the final reading after
// the ticks end.
void TFormQCM::StopTimer()
{
    StopWatch1->Stop();
    Timer->stop();
    AfficheTemps();
}

// Zeroes the stopwatch and redraws at once, leaving the timer's ticking as it was.
void TFormQCM::ResetTimer()
{
    StopWatch1->Reset();
    AfficheTemps();
}
