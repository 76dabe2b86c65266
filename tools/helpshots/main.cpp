// Makes the help window's pictures from the real windows of Talvero:
//   helpshots <source folder>
// Each picture is a grab of a window in the state its page describes, cropped or scaled to the
// picture's size, with the page's notes drawn in red. A state the program cannot reach yet is
// reported and its picture left alone: nothing is ever made up.
#include "Shots.h"

#include "quiz_player/UnitTalvero.h"
#include "ui_UnitTalvero.h"

#include "platform/forms/TApplication.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPainter>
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
    p.drawText(caption.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Talvero.exe"));
    p.end();
    save(image, QStringLiteral("image1"), {84, 61});
}

// The open dialog as the load button shows it (the toolkit's own, in French), in `folder`.
QImage openDialog(const QString &folder, QSize size, const QString &select, QRect *openButton)
{
    QFileDialog dialog(nullptr, QStringLiteral("Ouvrir"), folder, QStringLiteral("qcm (*.qcm)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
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

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: helpshots <source folder>\n");
        return 2;
    }
    // The quizzes live in the home folder's QCM: a home of our own keeps the user's out of the pictures.
    // A fixed name, since the open dialog shows the folder's path.
    QDir home(QDir::tempPath() + QStringLiteral("/talvero-aide/eleve"));
    home.removeRecursively();
    if (!home.mkpath(QStringLiteral(".")))
        return 1;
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

    delete quiz;
    home.removeRecursively();
    std::printf("%d pictures written to %s\n", written, qPrintable(outDir.path()));
    return 0;
}
