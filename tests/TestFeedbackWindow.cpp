/*
 * Qt Test cases for the feedback window TFormFenetreMessage, each run against a fresh quiz window
 * TFormQCM whose buttons EzRgnBtn2, EzRgnBtn3, EzRgnBtn5 and EzRgnBtn15 the feedback window hides
 * or shows. init builds the quiz window first and the feedback window second, and cleanup destroys
 * them in reverse order and clears the error-box hook. The cases check the frameless shape cut
 * from the window's picture, and the place and stacking of its five child widgets. They also check
 * how the text box wraps, which quiz buttons creation and closing leave shown, and which presses
 * drag the window.
 */
#include "quiz_player/FormeFenetre.h"
#include "quiz_player/UnitFenetreMessage.h"
#include "quiz_player/UnitTalvero.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/TDRLabel.h"
#include "platform/forms/TEzRgnBtn.h"
#include "platform/forms/TImage.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QScrollBar>
#include <QtTest>
#include <memory>

using namespace platform::forms;

// The feedback window on its own, with the quiz window whose buttons it works.
class TestFeedbackWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TFormQCM> quiz;
    std::unique_ptr<TFormFenetreMessage> feedback;

    // Looks up a named child anywhere under the feedback window; qFatal stops the whole run on a
    // missing name, so no case goes on with a null pointer, and the message names what was looked
    // for.
    template <class T = QWidget> T *inFeedback(const char *name) const
    {
        T *w = feedback->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("the feedback window has no %s", name);
        return w;
    }
    // Same lookup in the quiz window; it needs quiz to be non-null, which holds wherever it is
    // called, since only creationWithoutTheQuizWindow resets quiz and that case asks for no quiz
    // button.
    QWidget *inQuiz(const char *name) const
    {
        QWidget *w = quiz->findChild<QWidget *>(QLatin1String(name));
        if (!w)
            qFatal("the quiz window has no %s", name);
        return w;
    }
    // The quiz window's buttons that are shown, by name.
    QStringList shownButtons() const
    {
        QStringList shown;
        // Tests isHidden, the button's own flag, not isVisible: most cases never show the quiz
        // window, and isVisible would then be false for every button. The result keeps this fixed
        // order, so expected lists must be written in it, e.g. {"EzRgnBtn3", "EzRgnBtn15"}.
        for (const char *b : {"EzRgnBtn2", "EzRgnBtn3", "EzRgnBtn5", "EzRgnBtn15"})
            if (!inQuiz(b)->isHidden())
                shown << QLatin1String(b);
        return shown;
    }

private slots:
    void init()
    {
        // The quiz window must exist before the feedback window is built, since the feedback
        // window's constructor works on the quiz window's buttons.
        quiz = std::make_unique<TFormQCM>();
        feedback = std::make_unique<TFormFenetreMessage>();
    }
    void cleanup()
    {
        // The feedback window goes first, in the reverse order of init.
        feedback.reset();
        quiz.reset();
        // Removes any hook a case set; those hooks capture a local list by reference, which would
        // dangle once the case returns.
        setBoxHook({});
    }

    void theWindow()
    {
        // The global FormFenetreMessage must point at the window init just built.
        QCOMPARE(FormFenetreMessage, feedback.get());
        QCOMPARE(feedback->objectName(), QStringLiteral("FormFenetreMessage"));
        QCOMPARE(feedback->windowTitle(), QStringLiteral("FormFenetreMessage"));
        QVERIFY(feedback->isWindow());
        QVERIFY(feedback->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!(feedback->windowFlags() & Qt::WindowStaysOnTopHint));
        // Built hidden: only an explicit show displays it.
        QVERIFY(feedback->isHidden());
        QCOMPARE(feedback->pos(), QPoint(1, 180));
        QCOMPARE(feedback->size(), QSize(313, 201));
        QCOMPARE(feedback->font().pixelSize(), 11);

        // The outline is the picture's: the tab at the upper right, nothing below it.
        const QImage picture = inFeedback<TImage>("Image1")->image();
        QCOMPARE(picture.size(), QSize(313, 201));
        // The mask must be exactly the picture's non-magenta pixels as RegionDesPixels finds them,
        // so the window's outline follows the picture.
        QCOMPARE(feedback->mask(), RegionDesPixels(picture, qRgb(255, 0, 255)));
        // Points on the tab, at the lower left and in the middle lie inside the shape.
        for (QPoint inside : {QPoint(300, 30), QPoint(10, 190), QPoint(100, 100)})
            QVERIFY2(feedback->mask().contains(inside), qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));
        // The two corners and points right of the panel below the tab fall outside.
        for (QPoint outside : {QPoint(0, 0), QPoint(312, 200), QPoint(300, 150), QPoint(156, 200)})
            QVERIFY2(!feedback->mask().contains(outside), qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
    }

    // Back to front as the definition lists them, at their places.
    void components_data()
    {
        QTest::addColumn<QString>("name");
        // Index among the window's direct children; Qt keeps siblings in creation order and paints
        // index 0 at the back, so Image1 lies under all the others.
        QTest::addColumn<int>("stacking");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Image1") << "Image1" << 0 << QRect(0, 0, 313, 201);
        QTest::newRow("DRLabel1") << "DRLabel1" << 1 << QRect(152, 24, 84, 20);
        QTest::newRow("Label1") << "Label1" << 2 << QRect(24, 40, 94, 13);
        QTest::newRow("EzRgnBtn1") << "EzRgnBtn1" << 3 << QRect(256, 16, 38, 39);
        QTest::newRow("Memo1") << "Memo1" << 4 << QRect(16, 72, 209, 105);
    }
    void components()
    {
        QFETCH(QString, name);
        QFETCH(int, stacking);
        QFETCH(QRect, place);
        // Direct children only, so the viewport and scroll bars inside the text box don't count;
        // exactly the five listed must be there.
        const QList<QWidget *> stack = feedback->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(stack.size(), 5);
        QWidget *w = inFeedback(name.toLatin1());
        QCOMPARE(stack.indexOf(w), stacking);
        QCOMPARE(w->pos(), place.topLeft());
        // Labels size themselves to their text: near the design size, not at it.
        QVERIFY2(qAbs(w->width() - place.width()) <= 12 && qAbs(w->height() - place.height()) <= 4,
                 qPrintable(QStringLiteral("%1 x %2").arg(w->width()).arg(w->height())));
        QVERIFY(!w->isHidden());
    }

    void titleVerdictCloseButtonAndTextBox()
    {
        auto *title = inFeedback<TDRLabel>("DRLabel1");
        QCOMPARE(title->text(), QStringLiteral("Correction"));
        QCOMPARE(title->currentTextColor(), QColor(0, 0, 128));
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pixelSize(), 16);
        QVERIFY(title->transparent());
        QCOMPARE(title->blink(), TDRLabel::blNone);
        QVERIFY(title->ctl3D());
        QCOMPARE(title->deep(), 1);

        auto *verdict = inFeedback<TLabel>("Label1");
        QCOMPARE(verdict->text(), QStringLiteral("Bonne réponse !"));
        QCOMPARE(verdict->currentTextColor(), QColor(0, 128, 0));
        QVERIFY(verdict->font().bold());
        QCOMPARE(verdict->font().pixelSize(), 11);
        QVERIFY(verdict->transparent());

        auto *close = inFeedback<TEzRgnBtn>("EzRgnBtn1");
        QCOMPARE(close->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(close->toolTip().isEmpty());
        QVERIFY(close->isEnabled());
        // Each of the four state pictures must load at the button's own 38 x 39 size; a file that
        // can't be read gives a null image, whose size fails the check.
        for (const QString &picture : {close->pictureIdle(), close->pictureHover(), close->picturePressed(), close->pictureDisabled()})
            QCOMPARE(QImage(picture).size(), QSize(38, 39));
        // Four distinct paths, so each state shows its own picture.
        QCOMPARE(QSet<QString>({close->pictureIdle(), close->pictureHover(), close->picturePressed(), close->pictureDisabled()}).size(), 4);

        auto *memo = inFeedback<QPlainTextEdit>("Memo1");
        QCOMPARE(memo->toPlainText(), QStringLiteral("Memo1"));
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->frameShape(), QFrame::NoFrame);
        // Editable; with both scroll bars off, the caret is the only way through a long text.
        QVERIFY(!memo->isReadOnly());
        QCOMPARE(memo->font(), feedback->font());
    }

    // A text longer than the box wraps inside it and is reached by moving the caret only.
    void longTextWrapsWithoutScrollBars()
    {
        auto *memo = inFeedback<QPlainTextEdit>("Memo1");
        // 51 copies of a 5-character word make one 255-character paragraph, one text block, far
        // longer than the 209-pixel-wide box.
        memo->setPlainText(QStringLiteral("MOTS ").repeated(51));
        // Shown and exposed first, so the layout is done at the real viewport width.
        feedback->show();
        QVERIFY(QTest::qWaitForWindowExposed(feedback.get()));
        const QTextLayout *layout = memo->document()->firstBlock().layout();
        // More than one line in the single block means the paragraph wrapped instead of running
        // past the right edge.
        QVERIFY(layout->lineCount() > 1);
        QVERIFY(layout->boundingRect().width() <= memo->viewport()->width());
        QVERIFY(layout->boundingRect().height() > memo->viewport()->height());
        // The bar is kept hidden by ScrollBarAlwaysOff, but its value still tracks the view, so it
        // measures the scrolling that Ctrl+End causes by moving the caret to the end.
        QVERIFY(!memo->verticalScrollBar()->isVisible());
        QCOMPARE(memo->verticalScrollBar()->value(), 0);
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(memo->verticalScrollBar()->value() > 0);
    }

    void creationHidesTheCorrectionAndNextQuestionButtons()
    {
        // Drops the window init made, so the constructor runs again after all four quiz buttons
        // have been shown.
        feedback.reset();
        for (const char *b : {"EzRgnBtn2", "EzRgnBtn3", "EzRgnBtn5", "EzRgnBtn15"})
            inQuiz(b)->show();
        feedback = std::make_unique<TFormFenetreMessage>();
        // Creation hides EzRgnBtn3 and EzRgnBtn5 and leaves the other two as they were.
        QCOMPARE(shownButtons(), QStringList({"EzRgnBtn2", "EzRgnBtn15"}));
    }

    // Made before the quiz window, the window says so in the error box and is made all the same.
    void creationWithoutTheQuizWindow()
    {
        // Feedback first, then quiz, so the constructor below runs with no quiz window left.
        feedback.reset();
        quiz.reset();
        QStringList boxes;
        // Replaces the error box with a recorder; cleanup removes it before boxes goes out of
        // scope.
        setBoxHook([&](BoxKind kind, const QString &, const QString &text) {
            QCOMPARE(kind, BoxKind::Error);
            boxes << text;
        });
        feedback = std::make_unique<TFormFenetreMessage>();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].contains(QStringLiteral("fenêtre du QCM")));
        // The error doesn't stop construction: the size and shape are still set.
        QCOMPARE(feedback->size(), QSize(313, 201));
        QVERIFY(!feedback->mask().isEmpty());
    }

    // The quiz window's buttons as each state of a quiz leaves them; the close button always
    // brings the next-question button and changes no other.
    void closeButtonShowsTheNextQuestionButton_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // before lists the buttons shown when the close button is clicked, after those shown once
        // it has acted, both in shownButtons' order.
        QTest::newRow("after a correction") << QStringList{} << QStringList{"EzRgnBtn3"};
        QTest::newRow("a load while the window was open") << QStringList{"EzRgnBtn2"} << QStringList{"EzRgnBtn2", "EzRgnBtn3"};
        QTest::newRow("a load and a start while it was open")
            << QStringList{"EzRgnBtn5"} << QStringList{"EzRgnBtn3", "EzRgnBtn5"};
        QTest::newRow("the quiz ended while it was open") << QStringList{"EzRgnBtn15"} << QStringList{"EzRgnBtn3", "EzRgnBtn15"};
        // Showing a button already shown changes nothing.
        QTest::newRow("the button already shown") << QStringList{"EzRgnBtn3"} << QStringList{"EzRgnBtn3"};
    }
    void closeButtonShowsTheNextQuestionButton()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        quiz->show();
        // Sets each of the four from the row instead of from what creation left, so before is the
        // exact starting state.
        for (const char *b : {"EzRgnBtn2", "EzRgnBtn3", "EzRgnBtn5", "EzRgnBtn15"})
            inQuiz(b)->setVisible(before.contains(QLatin1String(b)));
        auto *memo = inFeedback<QPlainTextEdit>("Memo1");
        memo->setPlainText(QStringLiteral("La prise de la Bastille."));
        feedback->show();
        QVERIFY(QTest::qWaitForWindowExposed(feedback.get()));

        // A full click at the centre of the 38 x 39 close button, with press and release both
        // inside it.
        QTest::mouseClick(inFeedback("EzRgnBtn1"), Qt::LeftButton, {}, QPoint(19, 19));
        QVERIFY(feedback->isHidden());
        QCOMPARE(shownButtons(), after);
        // Hidden, not destroyed: its contents wait for the next correction.
        QCOMPARE(FormFenetreMessage, feedback.get());
        QCOMPARE(memo->toPlainText(), QStringLiteral("La prise de la Bastille."));
    }

    // Only the close button's handler brings the next-question button.
    void closedAnotherWayTheNextQuestionButtonStaysHidden()
    {
        feedback->show();
        QVERIFY(QTest::qWaitForWindowExposed(feedback.get()));
        const QStringList before = shownButtons();
        // close() returns true when the window accepted the close; this path doesn't run the close
        // button's handler.
        QVERIFY(feedback->close());
        QVERIFY(feedback->isHidden());
        QCOMPARE(shownButtons(), before);
        // EzRgnBtn3 was hidden beforehand, so an unwanted show would have changed the list
        // compared above.
        QVERIFY(!before.contains(QStringLiteral("EzRgnBtn3")));
    }

    void draggingByThePicture_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QPoint>("at");
        // Kept as an int and cast back to Qt::MouseButton in the test.
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moves");
        // Any button pressed on the picture drags; presses on the components stacked above it
        // don't.
        QTest::newRow("left on the frame") << "Image1" << QPoint(200, 10) << int(Qt::LeftButton) << true;
        QTest::newRow("right on the frame") << "Image1" << QPoint(6, 120) << int(Qt::RightButton) << true;
        QTest::newRow("middle on the white panel") << "Image1" << QPoint(200, 100) << int(Qt::MiddleButton) << true;
        QTest::newRow("left on the close button") << "EzRgnBtn1" << QPoint(19, 19) << int(Qt::LeftButton) << false;
        QTest::newRow("left in the text box") << "Memo1" << QPoint(30, 30) << int(Qt::LeftButton) << false;
        QTest::newRow("right in the text box") << "Memo1" << QPoint(30, 30) << int(Qt::RightButton) << false;
        QTest::newRow("left on the verdict") << "Label1" << QPoint(5, 5) << int(Qt::LeftButton) << false;
    }
    void draggingByThePicture()
    {
        QFETCH(QString, on);
        QFETCH(QPoint, at);
        QFETCH(int, button);
        QFETCH(bool, moves);
        auto *memo = inFeedback<QPlainTextEdit>("Memo1");
        memo->setContextMenuPolicy(Qt::NoContextMenu); // no menu to wait for after a right press
        feedback->show();
        QVERIFY(QTest::qWaitForWindowExposed(feedback.get()));
        QWidget *target = inFeedback(on.toLatin1());
        const QPoint start = feedback->pos();
        const QStringList buttons = shownButtons();
        // For a moving row the window must end exactly 120 right and 70 down from start.
        const QPoint step(120, 70);
        const auto b = Qt::MouseButton(button);
        QTest::mousePress(target, b, {}, at);
        QTest::mouseMove(target, at + step);
        QTest::mouseRelease(target, b, {}, at + step);
        QTest::mouseMove(target, at);
        QCOMPARE(feedback->pos(), moves ? start + step : start);
        QVERIFY(feedback->isVisible());
        QCOMPARE(shownButtons(), buttons); // a press that leaves the close button is no click
    }
};

QTEST_MAIN(TestFeedbackWindow)
#include "TestFeedbackWindow.moc"
