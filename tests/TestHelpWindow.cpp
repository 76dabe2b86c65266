/*
 * Tests the help window (TForm2) and how the quiz window's help button reaches it. The global
 * `Form2` tracks the window: it points to it after construction and is null once the window is
 * destroyed. Before the windows are built, init() installs a shell hook that records every URL the
 * program asks the desktop to open and reports success. The tests first check the window's fixed
 * layout and the contents labels that turn its 12-page notebook. Next come the body lines and
 * pictures, the pictures being decoded only when their page is first shown. Last comes the help
 * button's path: the "Aide" button opens ToolBar3, whose ToolButton2 shows the window, closes the
 * toolbars and requests AIDEQCM.hlp from the current folder.
 */
#include "quiz_player/UnitAide.h"
#include "quiz_player/UnitTalvero.h"

#include "platform/forms/Colors.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Shell.h"
#include "platform/forms/TImage.h"
#include "platform/forms/TLabel.h"
#include "platform/forms/TNotebook.h"

#include <QApplication>
#include <QFrame>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace platform::forms;

namespace {
// Text colours given as RGB values: the titles and most lines use the first, and some body lines
// the other two.
const QColor navy(0, 0, 128);
const QColor red(255, 0, 0);
const QColor maroon(128, 0, 0);
} // namespace

// The help window, with the quiz window whose help button shows it.
class TestHelpWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TFormQCM> quiz;
    // Created per test after the quiz window; the global Form2 is expected to point to it.
    std::unique_ptr<TForm2> help;
    // Filled by the shell hook instead of opening anything, in the order of the requests.
    QList<QUrl> shellRequests;

    // Looks a child of the help window up by name; qFatal aborts the run rather than returning
    // null.
    template <class T = QWidget> T *inHelp(const QString &name) const
    {
        T *w = help->findChild<T *>(name);
        if (!w)
            qFatal("the help window has no %s", qPrintable(name));
        return w;
    }
    // The same lookup in the quiz window, which holds the toolbars and buttons.
    QWidget *inQuiz(const char *name) const
    {
        QWidget *w = quiz->findChild<QWidget *>(QLatin1String(name));
        if (!w)
            qFatal("the quiz window has no %s", name);
        return w;
    }
    // The 12-page notebook whose page index the topics set.
    TNotebook *notebook() const { return inHelp<TNotebook>(QStringLiteral("Notebook1")); }

    // isHidden reflects an explicit hide or show, so a toolbar counts as open even while its
    // window is not on screen.
    QStringList shownToolBars() const
    {
        QStringList shown;
        for (const char *bar : {"ToolBar1", "ToolBar2", "ToolBar3"})
            if (!inQuiz(bar)->isHidden())
                shown << QLatin1String(bar);
        return shown;
    }

    // Clicks need the window mapped, hence the wait for exposure.
    void showQuiz()
    {
        quiz->show();
        QVERIFY(QTest::qWaitForWindowExposed(quiz.get()));
    }
    // Grabs and clicks on the help window need it exposed first.
    void showHelp()
    {
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help.get()));
    }

    // The user's way to the help button: the "Aide" button opens the help toolbar.
    void clickHelpButton()
    {
        // EzRgnBtn9 is the "Aide" button, clicked at its centre.
        QTest::mouseClick(inQuiz("EzRgnBtn9"), Qt::LeftButton);
        // Fails if the toolbar did not open, instead of clicking a hidden button.
        QVERIFY(!inQuiz("ToolBar3")->isHidden());
        QTest::mouseClick(inQuiz("ToolButton2"), Qt::LeftButton);
    }

    QUrl helpFileIn(const QString &folder) const
    {
        // An absolute local-file URL, built the way the requests are compared in
        // helpClickClosesToolBarsAndOpensTheHelpFile.
        return QUrl::fromLocalFile(QDir(folder).absoluteFilePath(QStringLiteral("AIDEQCM.hlp")));
    }

private slots:
    void init()
    {
        shellRequests.clear();
        // Installed before the windows exist so that no request can reach the real desktop;
        // returning true reports the file as opened.
        setShellHook([this](const QUrl &url) {
            shellRequests << url;
            return true;
        });
        quiz = std::make_unique<TFormQCM>();
        help = std::make_unique<TForm2>();
    }
    void cleanup()
    {
        // The help window goes first; both hooks are cleared so that none outlives the test that
        // set it.
        help.reset();
        quiz.reset();
        setShellHook({});
        setBoxHook({});
    }

    void theWindow()
    {
        // Construction alone sets the global Form2 to this window.
        QCOMPARE(Form2, help.get());
        QCOMPARE(help->objectName(), QStringLiteral("Form2"));
        QCOMPARE(help->windowTitle(), QStringLiteral("Aide du Talvero"));
        // an ordinary framed window of its own, hidden until the help button shows it
        QVERIFY(help->isWindow());
        QVERIFY(!help->parentWidget());
        QVERIFY(!(help->windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(!(help->windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(help->mask().isEmpty());
        QVERIFY(help->isHidden());
        QCOMPARE(help->pos(), QPoint(93, 113));
        // The size is the client area, without the frame.
        QCOMPARE(help->size(), QSize(866, 571)); // 874 x 598 with its frame and caption
        QCOMPARE(help->font().pixelSize(), 11);
        // QFontInfo gives the family actually resolved, so this fails where Liberation Sans is not
        // installed.
        QCOMPARE(QFontInfo(help->font()).family(), QStringLiteral("Liberation Sans"));

        auto *title = inHelp<TLabel>(QStringLiteral("Label1"));
        QCOMPARE(title->pos(), QPoint(32, 8));
        QCOMPARE(title->text(), QStringLiteral("Sommaire"));
        QCOMPARE(title->font().pixelSize(), 19);
        QVERIFY(title->font().bold());
        QCOMPARE(title->currentTextColor(), navy);

        auto *bar = inHelp<QFrame>(QStringLiteral("Panel1"));
        // A 4-pixel raised bar at x 168 separates the contents on the left from the notebook,
        // which starts at x 176.
        QCOMPARE(bar->geometry(), QRect(168, 8, 4, 553));
        QCOMPARE(bar->frameShape(), QFrame::Panel);
        QCOMPARE(bar->frameShadow(), QFrame::Raised);

        QCOMPARE(notebook()->geometry(), QRect(176, 0, 689, 561));
        // All 12 pages exist from construction, and page 0 is current.
        QCOMPARE(notebook()->count(), 12);
        QCOMPARE(notebook()->pageIndex(), 0);
        QCOMPARE(notebook()->parentWidget(), help.get());
    }

    // Each topic of the contents and the page it turns to: the label, its page's caption and
    // the page's heading. The click turns the notebook from wherever it was.
    void topics_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("pageCaption");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QPoint>("headingAt");
        QTest::addColumn<QString>("headingText");
        // Topics are stacked 32 pixels apart, from y 64 to y 416, each turning to one page.
        QTest::newRow("Pour commencer") << "Label2" << 64 << "Pour commencer" << 0 << "Commencer" << "Label8"
                                        << QPoint(280, 16) << "Pour commencer";
        QTest::newRow("Ouvrir un dossier") << "Label9" << 96 << "Ouvrir un dossier" << 1 << "Charger" << "Label10"
                                           << QPoint(272, 16) << "Ouvrir un dossier";
        QTest::newRow("Choisir un QCM") << "Label23" << 128 << "Choisir un QCM" << 2 << "Choisir" << "Label24"
                                        << QPoint(288, 16) << "Choisir un QCM";
        // the same page caption as page 0, yet its own page
        QTest::newRow("Commencer un QCM") << "Label29" << 160 << "Commencer un QCM" << 3 << "Commencer" << "Label30"
                                          << QPoint(272, 24) << "Commencer un QCM";
        QTest::newRow("Comment répondre") << "Label37" << 192 << "Comment répondre" << 4 << "Repondre" << "Label38"
                                          << QPoint(208, 16) << "Comment répondre à une question";
        QTest::newRow("Correction") << "Label46" << 224 << "Correction" << 5 << "Correction" << "Label47"
                                    << QPoint(240, 16) << "Correction d'une question";
        QTest::newRow("Question avec image") << "Label50" << 256 << "Question avec image" << 6 << "QuestionImage"
                                             << "Label51" << QPoint(256, 16) << "Question avec image";
        QTest::newRow("Si mauvaise réponse") << "Label52" << 288 << "Si mauvaise réponse" << 7 << "MauvaiseReponse"
                                             << "Label53" << QPoint(224, 24) << "En cas de mauvaise réponse";
        QTest::newRow("Résultats") << "Label54" << 320 << "Résultats" << 8 << "Resultats" << "Label55"
                                   << QPoint(264, 16) << "Résultats du QCM";
        QTest::newRow("Bilan du QCM") << "Label60" << 352 << "Bilan du QCM" << 9 << "Bilan" << "Label61"
                                      << QPoint(288, 24) << "Bilan du QCM";
        QTest::newRow("Recommencer le QCM") << "Label64" << 384 << "Recommencer le QCM" << 10 << "Recommencer"
                                            << "Label65" << QPoint(256, 16) << "Recommencer le QCM";
        // the last page
        QTest::newRow("Fermer le Talvero") << "Label70" << 416 << "Fermer le Talvero" << 11 << "Fermer" << "Label71"
                                           << QPoint(248, 32) << "Fermer le Talvero";
    }
    // The row's label, its page and the page's heading are checked in place before the click.
    void topics()
    {
        QFETCH(QString, topic);
        QFETCH(int, top);
        QFETCH(QString, caption);
        QFETCH(int, page);
        QFETCH(QString, pageCaption);
        QFETCH(QString, heading);
        QFETCH(QPoint, headingAt);
        QFETCH(QString, headingText);

        auto *label = inHelp<TLabel>(topic);
        QCOMPARE(label->parentWidget(), help.get());
        QCOMPARE(label->pos(), QPoint(8, top));
        QCOMPARE(label->text(), caption);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pixelSize(), 13);
        QCOMPARE(label->currentTextColor(), navy);
        QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
        // A topic must end left of x 168, where Panel1 starts.
        QVERIFY2(label->geometry().right() < 168, "the topic reaches the bar"); // left of Panel1

        QWidget *pageWidget = notebook()->widget(page);
        // The page's caption is its window title, which activePage() reports (see
        // firstHelpClickShowsTheFirstPage).
        QCOMPARE(pageWidget->windowTitle(), pageCaption);
        auto *head = inHelp<TLabel>(heading);
        QCOMPARE(head->parentWidget(), pageWidget);
        QCOMPARE(head->pos(), headingAt);
        QCOMPARE(head->text(), headingText);
        QVERIFY(head->font().bold());
        QCOMPARE(head->font().pixelSize(), 16);
        QCOMPARE(head->currentTextColor(), navy);

        showHelp();
        // (page + 5) % 12 is never the target page, e.g. 8 gives 1 and 11 gives 4, so the click
        // must really turn the notebook.
        notebook()->setPageIndex((page + 5) % 12);
        // Clicked near the left edge at mid-height, inside even a short label.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, label->height() / 2));
        QCOMPARE(notebook()->pageIndex(), page);
        QCOMPARE(notebook()->currentWidget(), pageWidget);
        QVERIFY(head->isVisible());
        // a press that leaves the label before its release is no click
        notebook()->setPageIndex((page + 5) % 12);
        // Pressing inside and releasing 40 pixels below the label must leave the page unchanged.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(4, label->height() + 40));
        QCOMPARE(notebook()->pageIndex(), (page + 5) % 12);
    }

    // The body lines: place, size and colour of their text, the interface phrases they quote,
    // and room to be read: inside their page, clear of every picture of the page.
    void bodyLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QStringList>("quotes");
        // Quotes default to none, for lines whose wording is not pinned.
        auto row = [](const char *name, int page, QPoint at, int px, QColor color, QStringList quotes = {}) {
            QTest::newRow(name) << QString::fromLatin1(name) << page << at << px << color << quotes;
        };
        row("Label3", 0, {24, 56}, 13, navy);
        row("Label4", 0, {32, 88}, 13, navy);
        row("Label7", 0, {24, 480}, 13, navy, {"Pas de QCM"});
        row("Label5", 0, {24, 496}, 13, navy, {"Titre du QCM :", "?"});
        row("Label6", 0, {24, 528}, 13, navy);
        // where the quizzes are on this system: in the home folder, no drive
        row("Label11", 1, {16, 56}, 13, navy, {"dossier QCM", "dossier personnel"});
        row("Label12", 1, {16, 72}, 13, navy, {"/home/eleve/QCM"});
        row("Label13", 1, {16, 112}, 13, navy);
        row("Label14", 1, {16, 128}, 13, navy, {"Fichier"});
        row("Label15", 1, {16, 152}, 11, navy);
        row("Label16", 1, {16, 176}, 11, navy);
        row("Label17", 1, {16, 192}, 11, navy);
        row("Label18", 1, {16, 208}, 11, navy);
        row("Label20", 1, {16, 248}, 13, navy, {"Ouvrir"});
        row("Label19", 1, {16, 264}, 13, navy, {"QCM"});
        row("Label21", 1, {16, 296}, 13, navy);
        row("Label22", 1, {16, 520}, 13, navy, {"Aérodynamique"});
        row("Label25", 2, {64, 80}, 13, navy, {"Tibrane.qcm"});
        row("Label26", 2, {64, 112}, 13, navy, {".qcm"});
        row("Label27", 2, {56, 416}, 13, navy, {"Ouvrir"});
        row("Label28", 2, {56, 448}, 13, navy, {"Annuler"});
        row("Label31", 3, {32, 64}, 13, navy);
        row("Label32", 3, {32, 88}, 13, navy);
        row("Label33", 3, {88, 112}, 13, red);
        row("Label34", 3, {88, 136}, 13, navy, {"QCM prêt"});
        row("Label35", 3, {88, 160}, 13, navy);
        row("Label36", 3, {224, 160}, 13, red, {"0/0."});
        row("Label39", 4, {32, 48}, 13, navy);
        row("Label40", 4, {48, 440}, 13, navy);
        row("Label41", 4, {48, 464}, 12, navy);
        row("Label42", 4, {64, 480}, 12, navy);
        row("Label43", 4, {64, 496}, 12, navy, {"ET", "OU"});
        row("Label44", 4, {48, 520}, 12, maroon, {"OU"});
        row("Label45", 4, {48, 536}, 12, maroon, {"ET"});
        row("Label48", 5, {24, 48}, 12, navy, {"Correction"});
        row("Label49", 5, {16, 432}, 12, navy);
        row("Label56", 8, {32, 56}, 13, navy);
        row("Label57", 8, {32, 80}, 13, navy);
        row("Label58", 8, {32, 488}, 13, navy, {"Bilan"});
        row("Label59", 8, {32, 512}, 13, navy);
        row("Label62", 9, {24, 72}, 13, navy);
        row("Label63", 9, {24, 96}, 13, navy);
        row("Label66", 10, {48, 72}, 13, navy);
        row("Label67", 10, {48, 104}, 13, navy);
        row("Label68", 10, {40, 312}, 13, navy);
        row("Label69", 10, {40, 336}, 13, navy, {"Commencer"});
        row("Label72", 11, {112, 120}, 13, navy, {"Quitter"});
    }
    void bodyLines()
    {
        QFETCH(QString, name);
        QFETCH(int, page);
        QFETCH(QPoint, at);
        QFETCH(int, pixelSize);
        QFETCH(QColor, color);
        QFETCH(QStringList, quotes);
        QWidget *pageWidget = notebook()->widget(page);
        auto *label = inHelp<TLabel>(name);
        QCOMPARE(label->parentWidget(), pageWidget);
        QCOMPARE(label->pos(), at);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QCOMPARE(label->currentTextColor(), color);
        // A label holding only blanks would pass the quote checks, so blank text fails on its own.
        QVERIFY(!label->text().trimmed().isEmpty());
        for (const QString &quote : quotes)
            QVERIFY2(label->text().contains(quote), qPrintable(label->text()));
        // a line is no heading: they are all below the page's heading
        QVERIFY(at.y() >= 48);

        // The label's geometry, in page coordinates, must fit in a rectangle of the notebook's
        // size.
        QVERIFY2(QRect(QPoint(), notebook()->size()).contains(label->geometry()),
                 qPrintable(QStringLiteral("%1 ends at %2").arg(label->text()).arg(label->geometry().right())));
        const QFontMetrics fm(label->font());
        for (auto *picture : pageWidget->findChildren<TImage *>()) {
            if (!label->geometry().intersects(picture->geometry()))
                continue;
            // Only the line that makes room for the button's picture with a run of blanks may
            // meet a picture, and only on those blanks.
            const QString &text = label->text();
            // The gap is the first run of three blanks; a run at index 0, or none at all (-1),
            // fails.
            const int gapStart = text.indexOf(QStringLiteral("   "));
            QVERIFY2(gapStart > 0, qPrintable(QStringLiteral("%1 meets %2").arg(name, picture->objectName())));
            int gapEnd = gapStart;
            // Walks to the end of the blank run, e.g. "Cliquez   sur" gives gapStart 7 and gapEnd
            // 10.
            while (text.at(gapEnd) == ' ')
                ++gapEnd;
            // Pixel positions of the gap in page coordinates, from the advance of the text before
            // it and through it; the picture must lie strictly between them.
            const int blankFrom = label->x() + fm.horizontalAdvance(text.left(gapStart));
            const int blankTo = label->x() + fm.horizontalAdvance(text.left(gapEnd));
            QVERIFY2(blankFrom < picture->x() && picture->geometry().right() < blankTo,
                     qPrintable(QStringLiteral("blanks %1..%2, picture %3..%4")
                                    .arg(blankFrom)
                                    .arg(blankTo)
                                    .arg(picture->x())
                                    .arg(picture->geometry().right())));
            // the picture lies above the line, so it shows in the gap
            const auto stack = pageWidget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            QVERIFY(stack.indexOf(picture) > stack.indexOf(label));
        }
    }

    // The pictures: their boxes, and the grabs drawn unscaled from the top-left, cut by the box.
    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QSize>("picture");
        auto row = [](const char *name, int page, QRect box, QSize picture) {
            QTest::newRow(name) << QString::fromLatin1(name) << page << box << picture;
        };
        // Some pictures exceed their box and are cut; others are smaller and leave page around
        // them.
        row("Image1", 0, {448, 40, 81, 65}, {84, 61});
        row("Image2", 0, {24, 112, 585, 353}, {587, 362});
        row("Image3", 1, {352, 104, 329, 129}, {327, 127});
        row("Image4", 1, {120, 320, 385, 185}, {368, 176});
        row("Image5", 2, {56, 144, 569, 257}, {562, 252});
        row("Image6", 3, {48, 184, 593, 369}, {586, 361});
        row("Image7", 4, {48, 72, 593, 361}, {587, 361});
        row("Image8", 5, {48, 64, 529, 361}, {523, 354});
        row("Image9", 5, {64, 448, 481, 113}, {470, 115});
        row("Image10", 6, {16, 88, 657, 409}, {657, 403});
        row("Image11", 7, {16, 96, 657, 393}, {654, 387});
        row("Image12", 8, {32, 112, 625, 369}, {618, 364});
        row("Image13", 9, {16, 128, 657, 385}, {658, 386});
        row("Image14", 10, {200, 92, 81, 33}, {79, 35});
        row("Image15", 10, {136, 144, 337, 129}, {331, 124});
        row("Image16", 11, {168, 152, 329, 137}, {327, 135});
    }
    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(int, page);
        QFETCH(QRect, box);
        QFETCH(QSize, picture);
        auto *image = inHelp<TImage>(name);
        QCOMPARE(image->parentWidget(), notebook()->widget(page));
        QCOMPARE(image->geometry(), box);
        // None of these options is set, so the picture is drawn at its own size from the top-left
        // corner.
        QVERIFY(!image->autoSize() && !image->stretch() && !image->proportional() && !image->center());
        QCOMPARE(image->image().size(), picture);
        // Without alpha the picture covers its area opaquely and the grab compares exactly.
        QVERIFY(!image->image().hasAlphaChannel());

        showHelp();
        // The page is made current so the picture is decoded and drawn.
        notebook()->setPageIndex(page);
        const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), box.size());
        // The area both share from the top-left, e.g. Image1 with box 81x65 and picture 84x61
        // gives 81x61.
        const QRect common = QRect(QPoint(), picture).intersected(QRect(QPoint(), box.size()));
        QCOMPARE(shown.copy(common), image->image().convertToFormat(QImage::Format_RGB32).copy(common));
        // beyond a smaller picture lies the page
        const QColor page0 = notebook()->widget(page)->palette().color(QPalette::Window);
        // Image4 is 368 wide in a 385 box, so column 384 must show the page's window colour, not
        // the picture.
        if (picture.width() < box.width())
            QCOMPARE(shown.pixelColor(box.width() - 1, 0), page0);
        if (picture.height() < box.height())
            QCOMPARE(shown.pixelColor(0, box.height() - 1), page0);
    }

    // A hidden page's pictures stay in their files until the page is first shown; then they are
    // drawn as the files hold them.
    void picturesAreReadWhenTheirPageIsFirstShown()
    {
        const QList<TImage *> images = help->findChildren<TImage *>();
        // The same 16 pictures that pictures_data lists; none decoded before anything is shown.
        QCOMPARE(images.size(), 16);
        for (const TImage *image : images)
            QVERIFY2(!image->isDecoded(), qPrintable(image->objectName()));

        showQuiz();
        clickHelpButton();
        QVERIFY(QTest::qWaitForWindowExposed(help.get()));
        // Pages are visited in order, so a picture on a later page must still be undecoded and one
        // on an earlier or current page decoded.
        for (int page = 0; page < notebook()->count(); ++page) {
            notebook()->setPageIndex(page);
            for (TImage *image : images) {
                const int itsPage = notebook()->indexOf(image->parentWidget());
                const QByteArray name = image->objectName().toLatin1();
                if (itsPage > page) {
                    QVERIFY2(!image->isDecoded(), name.constData());
                    continue;
                }
                // Retried because decoding may complete only after events have run.
                QTRY_VERIFY2(image->isDecoded(), name.constData());
                if (itsPage < page)
                    continue;
                // picture() names the file, so the grab is compared with what the file itself
                // holds, over the area the box leaves visible.
                const QImage file = QImage(image->picture()).convertToFormat(QImage::Format_RGB32);
                QVERIFY2(!file.isNull(), name.constData());
                const QRect common = file.rect().intersected(image->rect());
                QCOMPARE(image->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(common),
                         file.copy(common));
            }
        }
    }

    // A first click shows the window on page 0.
    void firstHelpClickShowsTheFirstPage()
    {
        showQuiz();
        QVERIFY(help->isHidden());
        clickHelpButton();
        QVERIFY(!help->isHidden());
        QVERIFY(QTest::qWaitForWindowExposed(help.get()));
        QCOMPARE(notebook()->pageIndex(), 0);
        // Pages 0 and 3 share the caption "Commencer", so the index check above is what tells them
        // apart.
        QCOMPARE(notebook()->activePage(), QStringLiteral("Commencer"));
        QVERIFY(inHelp(QStringLiteral("Label8"))->isVisible());
        QCOMPARE(help->pos(), QPoint(93, 113));
        QVERIFY(quiz->isVisible()); // both stay usable
    }

    // Closing only hides the window: the next help click brings it back on the page chosen.
    void helpComesBackOnTheLastPage_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<int>("page");
        QTest::newRow("Résultats") << "Label54" << 8;
        QTest::newRow("Fermer le Talvero") << "Label70" << 11;
        QTest::newRow("Commencer un QCM") << "Label29" << 3;
    }
    void helpComesBackOnTheLastPage()
    {
        QFETCH(QString, topic);
        QFETCH(int, page);
        showQuiz();
        clickHelpButton();
        QVERIFY(QTest::qWaitForWindowExposed(help.get()));
        QTest::mouseClick(inHelp(topic), Qt::LeftButton, {}, QPoint(4, 4));
        // close() returns true and only hides; Form2 still points to the same window.
        QVERIFY(help->close());
        QVERIFY(help->isHidden());
        QCOMPARE(Form2, help.get());

        // The page chosen before closing is still current when the window comes back.
        clickHelpButton();
        QVERIFY(QTest::qWaitForWindowExposed(help.get()));
        QCOMPARE(notebook()->pageIndex(), page);
    }

    // Every click shows the window (in front when it was already open), closes the toolbars
    // and asks the desktop once for the help file, resolved against the current folder.
    void helpClickClosesToolBarsAndOpensTheHelpFile()
    {
        showQuiz();
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString before = QDir::currentPath();
        // The current folder is restored even when a check fails partway.
        auto restore = qScopeGuard([&] { QDir::setCurrent(before); });

        // Opened by hand, so the click must close both as well as the help toolbar.
        for (QWidget *bar : {inQuiz("ToolBar1"), inQuiz("ToolBar2")}) // left open by hand
            bar->show();
        clickHelpButton();
        QVERIFY(QTest::qWaitForWindowExposed(help.get()));
        QCOMPARE(shownToolBars(), QStringList());
        QCOMPARE(shellRequests, QList<QUrl>{helpFileIn(before)});

        // a second click while the help window is open, after the quiz window came to the front
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        // A point inside the help window that the quiz window covers once raised; topLevelAt tells
        // which window is on top there.
        const QPoint overlap = help->geometry().center();
        quiz->raise();
        quiz->activateWindow();
        QTRY_COMPARE(QApplication::topLevelAt(overlap), quiz.get());
        clickHelpButton();
        QTRY_COMPARE(QApplication::topLevelAt(overlap), help.get());
        QCOMPARE(shownToolBars(), QStringList());
        // Each click makes one request, resolved against the folder current at that click, so the
        // second points into `elsewhere`.
        QCOMPARE(shellRequests, (QList<QUrl>{helpFileIn(before), helpFileIn(elsewhere.path())}));
        QVERIFY(shellRequests.last().isLocalFile());
        QCOMPARE(QFileInfo(shellRequests.last().toLocalFile()).fileName(), QStringLiteral("AIDEQCM.hlp"));
    }

    // Nothing opens the help file: the program says nothing and the window is shown all the same.
    void helpFileThatCannotBeOpened()
    {
        // Returning false reports that the file could not be opened.
        setShellHook([this](const QUrl &url) {
            shellRequests << url;
            return false;
        });
        QStringList boxes;
        setBoxHook([&](BoxKind, const QString &, const QString &text) { boxes << text; });
        showQuiz();
        clickHelpButton();
        QVERIFY(!help->isHidden());
        QCOMPARE(shellRequests.size(), 1);
        // A failed request shows no message box.
        QCOMPARE(boxes, QStringList());
    }

    // Without the help window, the button says so in the error box and asks nothing.
    void helpButtonWithoutTheWindow()
    {
        // Destroying the window must also reset the global Form2 to null.
        help.reset();
        QCOMPARE(Form2, nullptr);
        QStringList boxes;
        setBoxHook([&](BoxKind kind, const QString &, const QString &text) {
            // Only an error box is expected; a QCOMPARE failure here ends the lambda and fails the
            // test.
            QCOMPARE(kind, BoxKind::Error);
            boxes << text;
        });
        showQuiz();
        clickHelpButton();
        QCOMPARE(boxes.size(), 1);
        // The message mentions the help ("aide").
        QVERIFY(boxes[0].contains(QStringLiteral("aide")));
        QVERIFY(shellRequests.isEmpty());
    }

    // Nothing inside is anchored: every component keeps its place and size.
    void resizingMovesNothing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("larger") << QSize(1100, 800);
        QTest::newRow("smaller") << QSize(400, 300);
        QTest::newRow("narrower, taller") << QSize(600, 700);
    }
    void resizingMovesNothing()
    {
        QFETCH(QSize, size);
        showHelp();
        // Page 4 is made current so its children are laid out before their geometries are
        // recorded.
        notebook()->setPageIndex(4);
        QHash<QWidget *, QRect> before;
        // Every descendant, on every page, is recorded before the resize.
        const auto all = help->findChildren<QWidget *>();
        for (QWidget *w : all)
            before.insert(w, w->geometry());
        help->resize(size);
        // Retried until the window system has applied the new size.
        QTRY_COMPARE(help->size(), size);
        // Lets pending resize and layout events run before the geometries are compared.
        QCoreApplication::processEvents();
        for (QWidget *w : all)
            QVERIFY2(w->geometry() == before.value(w), qPrintable(w->objectName()));
        QCOMPARE(notebook()->pageIndex(), 4);
    }
};

QTEST_MAIN(TestHelpWindow)
#include "TestHelpWindow.moc"
