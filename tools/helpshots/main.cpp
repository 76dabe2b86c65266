// Makes the help window's pictures from the real windows of Talvero:
//   helpshots <source folder>
// Each picture is a grab of a window in the state its page describes, cropped or scaled to the
// picture's size, with the page's notes drawn in red. A state the program cannot reach yet is
// reported and its picture left alone: nothing is ever made up.
#include "Shots.h"

#include "quiz_player/UnitTalvero.h"
#include "ui_UnitTalvero.h"
#include "quiz_player/UnitFenetreMessage.h"
#include "ui_UnitFenetreMessage.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/TOpenDialog.h"

#include "platform/forms/TApplication.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

QDir outDir;
int written = 0;

void save(const QImage &image, const QString &name, QSize size)
{
    if (image.size() != size) {
        std::fprintf(stderr, "helpshots: %s is %dx%d, not %dx%d\n", qPrintable(name), image.width(), image.height(),
                     size.width(), size.height());
        std::exit(1);
    }
    // 24-bit pictures, as the help window holds them
    if (!image.convertToFormat(QImage::Format_RGB888).save(outDir.filePath(name + QStringLiteral(".png")), "PNG")) {
        std::fprintf(stderr, "helpshots: cannot write %s\n", qPrintable(name));
        std::exit(1);
    }
    ++written;
    std::printf("%s.png %dx%d\n", qPrintable(name), size.width(), size.height());
}

// The window as the screen shows it: what its shape leaves out is the desktop (white here).
QImage grabShaped(QWidget *w)
{
    QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!w->mask().isEmpty()) {
        QPainter p(&image);
        p.setClipRegion(QRegion(image.rect()).subtracted(w->mask()));
        p.fillRect(image.rect(), Qt::white);
    }
    return image;
}

// A hint as the toolkit shows it under the pointer: pale box, thin dark frame, the window's font.
void drawHint(QPainter &p, QPoint at, const QString &text, const QFont &font)
{
    p.save();
    p.setFont(font);
    const QFontMetrics fm(font);
    const QRect box(at, QSize(fm.horizontalAdvance(text) + 8, fm.height() + 4));
    p.fillRect(box, QColor(255, 255, 225));
    p.setPen(Qt::black);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

// A red frame around a control.
void frameInRed(QPainter &p, QRect r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.restore();
}

// A note: text in a red frame on white, with a red line to what it is about.
void drawNote(QPainter &p, QRect box, const QString &text, QPoint target)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    const QPen red(QColor(255, 0, 0), 2);
    p.setPen(red);
    const QPointF from(qBound<qreal>(box.left(), target.x(), box.right()), qBound<qreal>(box.top(), target.y(), box.bottom()));
    p.drawLine(from, target);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(QPointF(target), 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(box);
    p.setPen(QColor(0, 0, 128));
    p.drawText(box.adjusted(4, 2, -4, -2), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, text);
    p.restore();
}

// Waits for a condition while the event loop runs, up to a few seconds.
bool waitFor(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer poll;
    poll.callOnTimeout([&] {
        if (done())
            loop.quit();
    });
    poll.start(20);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// The program's desktop icon: the red question mark above its file name, cut off by the picture.
void desktopIcon()
{
    QImage image(84, 61, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 128));
    QPainter p(&image);
    p.drawImage(QPoint(26, 4), QImage(QStringLiteral(":/pictures/talvero_icon.png")));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    p.setFont(f);
    const QRect caption(8, 40, 68, 15);
    p.fillRect(caption, QColor(0, 0, 128));
    p.setPen(QColor(0, 0, 128));
    p.drawRect(caption.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    // the program file's name, as a Linux desktop labels it
    p.drawText(caption.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("talvero"));
    p.end();
    save(image, QStringLiteral("image1"), {84, 61});
}

// The open dialog as the load button shows it (the toolkit's own, in French), in `folder`.
QImage openDialog(const QString &folder, QSize size, const QString &select, QRect *openButton)
{
    QFileDialog dialog(nullptr, QStringLiteral("Ouvrir"), folder, QStringLiteral("qcm (*.qcm)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.resize(size);
    dialog.show();
    auto *model = dialog.findChild<QFileSystemModel *>();
    waitFor([&] {
        const QModelIndex root = model->index(folder);
        return model->rowCount(root) > 0 && !model->canFetchMore(root);
    });
    if (!select.isEmpty())
        dialog.selectFile(select);
    QCoreApplication::processEvents();
    if (openButton) {
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QPushButton *open = buttons->button(QDialogButtonBox::Open);
        *openButton = QRect(open->mapTo(&dialog, QPoint(0, 0)), open->size());
    }
    const QImage image = dialog.grab().toImage();
    dialog.hide();
    return image;
}

// A grab scaled to a picture's size, with the scale kept to place the notes on it afterwards.
struct Scaled {
    QImage image;
    double sx = 1, sy = 1;
    QPoint origin; // where the window's top-left lies in the unscaled grab

    QRect rect(QRect r) const
    {
        r.translate(origin);
        return QRect(int(r.x() * sx), int(r.y() * sy), int(r.width() * sx + 0.5), int(r.height() * sy + 0.5));
    }
    QPoint point(QPoint p) const { return QPoint(int((p.x() + origin.x()) * sx), int((p.y() + origin.y()) * sy)); }
};

Scaled scaledTo(const QImage &grab, QSize size, QPoint origin = {})
{
    return {grab.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), double(size.width()) / grab.width(),
            double(size.height()) / grab.height(), origin};
}

// A control's rectangle in the coordinates of `window`.
QRect within(QWidget *window, QWidget *w)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// The quiz window with the feedback window over it, where the screen shows them both.
QImage withFeedback(QWidget *quiz, QWidget *feedback, QPoint *origin)
{
    const QRect q = quiz->geometry(), f = feedback->geometry();
    const QRect all = q.united(f);
    QImage image(all.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawImage(q.topLeft() - all.topLeft(), grabShaped(quiz));
    const QPoint at = f.topLeft() - all.topLeft();
    if (!feedback->mask().isEmpty())
        p.setClipRegion(feedback->mask().translated(at));
    p.drawImage(at, feedback->grab().toImage());
    p.end();
    *origin = q.topLeft() - all.topLeft();
    return image;
}

// Where a line starting with `text` lies in a memo, in the coordinates of `window`.
QRect lineIn(QWidget *window, QPlainTextEdit *memo, const QString &text)
{
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
        if (b.text().startsWith(text)) {
            QTextCursor c(b);
            const QRect r = memo->cursorRect(c);
            const QPoint at = memo->viewport()->mapTo(window, r.topLeft());
            return QRect(at, QSize(memo->viewport()->width() - r.left(), r.height()));
        }
    }
    std::fprintf(stderr, "helpshots: no line \"%s\" in the memo\n", qPrintable(text));
    std::exit(1);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: helpshots <source folder>\n");
        return 2;
    }
    // The quizzes live in the home folder's QCM, and the open dialog shows its path: the pictures
    // show a pupil's home of our own making, which keeps the user's own files out of them. It
    // is made for the run and removed after it; one that exists already is not ours to touch.
    static QDir home(QStringLiteral("/home/eleve"));
    if (home.exists()) {
        std::fprintf(stderr, "helpshots: %s exists already; run where it does not (for example in "
                             "`unshare -rm sh -c 'mount -t tmpfs tmpfs /home && ...'`)\n",
                     qPrintable(home.path()));
        return 1;
    }
    if (!home.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "helpshots: cannot make %s\n", qPrintable(home.path()));
        return 1;
    }
    std::atexit([] { home.removeRecursively(); });
    qputenv("HOME", QFile::encodeName(home.path()));

    QApplication app(argc, argv);
    platform::forms::TApplication application(QStringLiteral(":/pictures/talvero_icon.png"));
    outDir = QDir(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/resources/talvero/pictures/help"));
    outDir.mkpath(QStringLiteral("."));

    const QDir qcm(DossierDesQCM());
    for (const char *subject : {"Aérodynamique", "Mécanique du vol", "Météorologie", "Navigation", "Réglementation"})
        qcm.mkpath(QString::fromUtf8(subject));
    const QString subjectFolder = qcm.filePath(QStringLiteral("Aérodynamique"));
    quizwriter::ecrireFichier(subjectFolder + QStringLiteral("/Tibrane.qcm"),
                              quizwriter::fichierQCM(helpshots::tibrane()));

    auto *quiz = application.CreateForm<TFormQCM>();
    quiz->show();
    waitFor([&] { return quiz->isVisible(); });
    Ui::TFormQCM &ui = *quiz->ui;

    desktopIcon();

    // The quiz window as it starts: no quiz.
    save(grabShaped(quiz).scaled(587, 362, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), QStringLiteral("image2"),
         {587, 362});

    // The "Fichier" button and its toolbar, with the hint of the button under the pointer.
    quiz->EzRgnBtn7Click();
    QCoreApplication::processEvents();
    const QImage withFileBar = grabShaped(quiz);
    auto hintUnder = [&](QToolButton *button) {
        return button->mapTo(quiz, QPoint(button->width() / 2 + 2, button->height() + 6));
    };
    {
        QImage image = withFileBar.copy(0, 0, 327, 127);
        QPainter p(&image);
        frameInRed(p, ui.EzRgnBtn7->geometry().adjusted(-3, -3, 2, 2));
        drawHint(p, hintUnder(ui.ToolButton10), ui.ToolButton10->toolTip(), quiz->font());
        p.end();
        save(image, QStringLiteral("image3"), {327, 127});
    }
    {
        // the toolbar with the restart button's hint, from the button "Fichier" on
        const QPoint from = ui.EzRgnBtn7->geometry().topLeft() - QPoint(8, 8);
        QImage image = withFileBar.copy(QRect(from, QSize(331, 124)));
        QPainter p(&image);
        drawHint(p, hintUnder(ui.ToolButton9) - from, ui.ToolButton9->toolTip(), quiz->font());
        p.end();
        save(image, QStringLiteral("image15"), {331, 124});
    }
    quiz->ToolButton13Click();
    QCoreApplication::processEvents();
    {
        // the button "Fichier" alone
        const QRect button = ui.EzRgnBtn7->geometry();
        const QImage start = grabShaped(quiz);
        save(start.copy(QRect(button.center() - QPoint(39, 17), QSize(79, 35))), QStringLiteral("image14"), {79, 35});

        // the button "Quitter" with its hint
        QImage image = start.copy(0, 0, 327, 135);
        QPainter p(&image);
        const QRect quit = ui.EzRgnBtn1->geometry();
        drawHint(p, QPoint(quit.center().x() + 2, quit.bottom() + 4), ui.EzRgnBtn1->toolTip(), quiz->font());
        p.end();
        save(image, QStringLiteral("image16"), {327, 135});
    }

    // The open dialog in the quiz folder, then in the example quiz's folder with the quiz chosen.
    save(openDialog(qcm.path(), {552, 264}, {}, nullptr).scaled(368, 176, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
         QStringLiteral("image4"), {368, 176});
    {
        QRect open;
        QImage image = openDialog(subjectFolder, {562, 252}, QStringLiteral("Tibrane.qcm"), &open);
        if (image.size() != QSize(562, 252)) {
            // the dialog is larger than the picture at its smallest: scale it down, notes after
            const double sx = 562.0 / image.width(), sy = 252.0 / image.height();
            open = QRect(int(open.x() * sx), int(open.y() * sy), int(open.width() * sx), int(open.height() * sy));
            image = image.scaled(562, 252, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        QPainter p(&image);
        frameInRed(p, open.adjusted(-2, -2, 1, 1));
        drawNote(p, QRect(open.left() - 210, open.top() - 60, 180, 34),
                 QStringLiteral("Cliquez sur « Ouvrir » pour charger le QCM."), QPoint(open.left() - 2, open.center().y()));
        p.end();
        save(image, QStringLiteral("image5"), {562, 252});
    }

    // A quiz loaded, played to the end, then its report. The picture of the second question lies
    // beside the quiz, written now so that the open dialog above did not list it.
    if (!helpshots::profils().save(subjectFolder + QStringLiteral("/Profils.bmp"), "BMP"))
        return 1;
    platform::forms::setBoxHook([](platform::forms::BoxKind, const QString &, const QString &) {});
    platform::forms::setOpenDialogHook(
        [&](const platform::forms::TOpenDialog &) { return std::optional<QString>(subjectFolder + QStringLiteral("/Tibrane.qcm")); });
    application.CreateForm<TFormFenetreMessage>();
    quiz->EzRgnBtn7Click();
    quiz->ToolButton10Click();
    QCoreApplication::processEvents();
    const QSize window = quiz->size();
    auto quizShot = [&](QSize size) { return scaledTo(grabShaped(quiz), size); };
    auto at = [&](QWidget *w) { return within(quiz, w); };
    {
        Scaled s = quizShot({586, 361});
        QPainter p(&s.image);
        const QRect title = s.rect(at(ui.DRLabel12)), ready = s.rect(at(ui.DRLabel1)), score = s.rect(at(ui.DRLabel7)),
                    start = s.rect(at(ui.EzRgnBtn2));
        frameInRed(p, title.adjusted(-3, -2, 2, 2));
        drawNote(p, QRect(260, 70, 200, 40), QStringLiteral("Le titre du QCM est affiché."),
                 QPoint(title.center().x(), title.bottom() + 2));
        frameInRed(p, ready.adjusted(-3, -2, 2, 2));
        drawNote(p, QRect(330, 130, 230, 40), QStringLiteral("Le message « QCM prêt » est affiché."),
                 QPoint(ready.left() - 2, ready.center().y()));
        frameInRed(p, score.adjusted(-3, -2, 2, 2));
        drawNote(p, QRect(250, 260, 160, 40), QStringLiteral("Le résultat est 0/0."),
                 QPoint(score.right() + 2, score.center().y()));
        frameInRed(p, start.adjusted(-3, -2, 2, 2));
        drawNote(p, QRect(380, 200, 190, 40), QStringLiteral("Cliquez sur « Commencer »."),
                 QPoint(start.center().x(), start.top() - 2));
        p.end();
        save(s.image, QStringLiteral("image6"), {586, 361});
    }

    // The first question, its right answers ticked.
    quiz->Commencer();
    QCoreApplication::processEvents();
    ui.CheckBox1->setChecked(true);
    ui.CheckBox3->setChecked(true);
    QCoreApplication::processEvents();
    save(quizShot({587, 361}).image, QStringLiteral("image7"), {587, 361});
    ui.CheckBox2->setChecked(true);
    ui.CheckBox4->setChecked(true);

    // Its correction: right.
    quiz->FenetreCorrection();
    waitFor([] { return FormFenetreMessage->isVisible(); });
    Ui::TFormFenetreMessage &feedback = *FormFenetreMessage->ui;
    auto feedbackShot = [&](QSize size) {
        QPoint origin;
        const QImage image = withFeedback(quiz, FormFenetreMessage, &origin);
        return scaledTo(image, size, origin);
    };
    auto inFeedback = [&](QWidget *w) { return within(FormFenetreMessage, w).translated(FormFenetreMessage->pos() - quiz->pos()); };
    {
        Scaled s = feedbackShot({523, 354});
        QPainter p(&s.image);
        const QRect close = s.rect(inFeedback(feedback.EzRgnBtn1)), next = s.rect(at(ui.EzRgnBtn3));
        frameInRed(p, close.adjusted(-2, -2, 1, 1));
        drawNote(p, QRect(close.right() + 20, close.top() - 20, 170, 32), QStringLiteral("Ce bouton ferme la fenêtre de correction."),
                 QPoint(close.right() + 2, close.center().y()));
        frameInRed(p, next.adjusted(-2, -2, 1, 1));
        drawNote(p, QRect(next.left() - 120, next.top() - 70, 210, 44),
                 QStringLiteral("Le bouton de la question suivante n'apparaît qu'une fois la fenêtre de correction fermée."),
                 QPoint(next.center().x(), next.top() - 2));
        p.end();
        save(s.image, QStringLiteral("image8"), {523, 354});
    }
    FormFenetreMessage->EzRgnBtn1Click();
    QCoreApplication::processEvents();
    {
        // the bottom of the window, from the score to the buttons
        const QImage grab = grabShaped(quiz);
        const QPoint from(window.width() - 470 - 140, window.height() - 115);
        QImage image = grab.copy(QRect(from, QSize(470, 115)));
        QPainter p(&image);
        const QRect next = at(ui.EzRgnBtn3).translated(-from);
        frameInRed(p, next.adjusted(-2, -2, 1, 1));
        drawNote(p, QRect(next.left() - 250, 8, 200, 32), QStringLiteral("Cliquez ici pour passer à la question suivante."),
                 QPoint(next.left() - 2, next.center().y()));
        p.end();
        save(image, QStringLiteral("image9"), {470, 115});
    }

    // The question with a picture, its figure chosen.
    quiz->Question_Suivante();
    QCoreApplication::processEvents();
    ui.CheckBox1->setChecked(true);
    QCoreApplication::processEvents();
    {
        Scaled s = quizShot({657, 403});
        QPainter p(&s.image);
        const QRect box = s.rect(at(ui.CheckBox1)), score = s.rect(at(ui.DRLabel7)),
                    check = s.rect(at(ui.EzRgnBtn5));
        QScrollBar *bar = ui.ScrollBox1->verticalScrollBar();
        const QRect scroll = s.rect(within(quiz, bar));
        drawNote(p, QRect(400, 95, 230, 40),
                 QStringLiteral("Choisissez la figure qui convient et cochez sa case."), QPoint(box.center().x(), box.top()));
        frameInRed(p, scroll.adjusted(-1, -1, 0, 0));
        drawNote(p, QRect(400, 185, 230, 54),
                 QStringLiteral("Si la figure est plus grande que le cadre, utilisez les barres de défilement."),
                 QPoint(scroll.right() + 1, scroll.center().y()));
        frameInRed(p, score.adjusted(-3, -2, 2, 2));
        drawNote(p, QRect(score.right() + 40, score.top() - 50, 170, 40), QStringLiteral("Le résultat intermédiaire du QCM."),
                 QPoint(score.right() + 2, score.center().y()));
        frameInRed(p, check.adjusted(-2, -2, 1, 1));
        drawNote(p, QRect(check.left() - 20, check.top() - 56, 190, 40),
                 QStringLiteral("« Correction » montre la fenêtre de correction."), QPoint(check.center().x(), check.top() - 2));
        p.end();
        save(s.image, QStringLiteral("image10"), {657, 403});
    }
    quiz->FenetreCorrection();
    FormFenetreMessage->EzRgnBtn1Click();

    // A wrong answer to the third question.
    quiz->Question_Suivante();
    ui.CheckBox2->setChecked(true);
    quiz->FenetreCorrection();
    QCoreApplication::processEvents();
    {
        Scaled s = feedbackShot({654, 387});
        QPainter p(&s.image);
        const QRect clock = s.rect(at(ui.Image3).united(at(ui.Label9)).united(at(ui.Label10))),
                    comment = s.rect(inFeedback(feedback.Memo1)), score = s.rect(at(ui.DRLabel7));
        frameInRed(p, clock.adjusted(-3, -3, 2, 2));
        drawNote(p, QRect(440, 95, 200, 56),
                 QStringLiteral("Le chronomètre mesure le temps passé sur le QCM ; il part à la première question."),
                 QPoint(clock.right() + 2, clock.center().y()));
        frameInRed(p, comment.adjusted(-2, -2, 1, 1));
        drawNote(p, QRect(440, 175, 200, 56),
                 QStringLiteral("Après une mauvaise réponse, la correction commente la réponse attendue."),
                 QPoint(comment.right() + 2, comment.center().y()));
        frameInRed(p, score.adjusted(-3, -2, 2, 2));
        drawNote(p, QRect(score.right() + 40, score.top() - 56, 230, 44),
                 QStringLiteral("Aucun point n'est ajouté : bonnes réponses sur questions répondues."),
                 QPoint(score.right() + 2, score.center().y()));
        p.end();
        save(s.image, QStringLiteral("image11"), {654, 387});
    }
    FormFenetreMessage->EzRgnBtn1Click();

    // The other questions, the first choice ticked each time, to the end.
    while (ui.DRLabel1->text() != QStringLiteral("QCM terminé !")) {
        quiz->Question_Suivante();
        if (ui.DRLabel1->text() == QStringLiteral("QCM terminé !"))
            break;
        ui.CheckBox1->setChecked(true);
        quiz->FenetreCorrection();
        FormFenetreMessage->EzRgnBtn1Click();
    }
    QCoreApplication::processEvents();
    {
        Scaled s = quizShot({618, 364});
        QPainter p(&s.image);
        const QRect status = s.rect(at(ui.DRLabel1)), summary = s.rect(at(ui.Memo7)), clock = s.rect(at(ui.Label9)),
                    report = s.rect(at(ui.EzRgnBtn15)), score = s.rect(at(ui.DRLabel7));
        frameInRed(p, status.adjusted(-3, -2, 2, 2));
        drawNote(p, QRect(380, 70, 200, 36), QStringLiteral("Le QCM est terminé."),
                 QPoint(status.left() - 2, status.center().y()));
        drawNote(p, QRect(summary.right() + 40, summary.top() + 100, 180, 32), QStringLiteral("Le résumé du QCM."),
                 QPoint(summary.right() - 20, summary.top() + 120));
        frameInRed(p, clock.adjusted(-3, -2, 2, 2));
        drawNote(p, QRect(300, 115, 200, 36), QStringLiteral("Le temps passé sur le QCM."),
                 QPoint(clock.right() + 2, clock.center().y()));
        frameInRed(p, report.adjusted(-2, -2, 1, 1));
        drawNote(p, QRect(report.right() + 40, report.top() - 50, 220, 40), QStringLiteral("« Bilan » montre la correction des erreurs."),
                 QPoint(report.right() + 2, report.center().y()));
        frameInRed(p, score.adjusted(-3, -2, 2, 2));
        drawNote(p, QRect(score.right() + 40, score.top() - 10, 150, 32), QStringLiteral("Le résultat final."),
                 QPoint(score.right() + 2, score.center().y()));
        p.end();
        save(s.image, QStringLiteral("image12"), {618, 364});
    }

    // The report, on the first corrected question.
    quiz->EzRgnBtn15Click();
    QCoreApplication::processEvents();
    {
        QPlainTextEdit *memo = ui.Memo7;
        // a plain memo scrolls by lines: put the first corrected question at the top
        for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
            if (b.text().startsWith(QStringLiteral("Question N° "))) {
                memo->verticalScrollBar()->setValue(b.blockNumber() - 1);
                break;
            }
        }
        QCoreApplication::processEvents();
        const QRect asked = lineIn(quiz, memo, QStringLiteral("Question :")),
                    expected = lineIn(quiz, memo, QStringLiteral("Bonne(s) réponse(s) :")),
                    condition = lineIn(quiz, memo, QStringLiteral("Condition de validité : "));
        QRect nextOne;
        int seen = 0;
        for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
            if (b.text().startsWith(QStringLiteral("Question N° ")) && ++seen == 2) {
                const QRect r = memo->cursorRect(QTextCursor(b));
                nextOne = QRect(memo->viewport()->mapTo(quiz, r.topLeft()), QSize(memo->viewport()->width() - r.left(), r.height()));
            }
        }
        Scaled s = quizShot({658, 386});
        QPainter p(&s.image);
        const QRect bar = s.rect(within(quiz, memo->verticalScrollBar()));
        const QRect view = s.rect(within(quiz, memo->viewport()));
        auto line = [&](QRect r, int noteTop, const QString &text) {
            const QRect rs = s.rect(r);
            drawNote(p, QRect(view.right() + 40, noteTop, 200, 32), text, QPoint(view.right() - 24, rs.center().y()));
        };
        frameInRed(p, bar.adjusted(-1, -1, 0, 0));
        drawNote(p, QRect(bar.right() + 40, bar.top() - 4, 200, 32), QStringLiteral("Faites défiler la correction."),
                 QPoint(bar.right() + 1, bar.top() + 20));
        line(asked, s.rect(asked).top() + 10, QStringLiteral("La question posée."));
        line(expected, s.rect(expected).top() + 30, QStringLiteral("La réponse attendue."));
        line(condition, s.rect(condition).top() + 40, QStringLiteral("La condition de validité."));
        if (nextOne.isValid() && nextOne.bottom() < at(memo).bottom())
            line(nextOne, s.rect(nextOne).top() + 30, QStringLiteral("La question corrigée suivante."));
        p.end();
        save(s.image, QStringLiteral("image13"), {658, 386});
    }
    platform::forms::setOpenDialogHook({});
    platform::forms::setBoxHook({});

    delete quiz;
    std::printf("%d pictures written to %s\n", written, qPrintable(outDir.path()));
    return 0;
}
