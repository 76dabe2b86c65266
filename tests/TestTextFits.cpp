// Every text of every Talvero window shows whole where its window puts it: the substituted fonts
// must not lose accents, descenders or a last column to the size of the control that holds them.
#include "quiz_player/Unit1.h"
#include "quiz_player/Unit3.h"
#include "quiz_player/UnitAide.h"
#include "quiz_player/UnitFenetreMessage.h"
#include "quiz_player/UnitProjecteurImages.h"
#include "quiz_player/UnitTalvero.h"

#include "platform/forms/TApplication.h"
#include "platform/forms/TDRLabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QtTest>

using namespace platform::forms;

namespace {

// The pixels that drawing `text` at `origin` (and at the shadow's offset) inks, in the control's
// coordinates; drawn on a larger canvas so that nothing is cut off before it is measured.
QRect inkOf(const QFont &font, const QString &text, QPoint origin, QPoint shadow, QSize size)
{
    constexpr int margin = 24;
    QImage canvas(size + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setFont(font);
        p.setPen(Qt::black);
        p.translate(margin, margin);
        p.drawText(origin, text);
        if (!shadow.isNull())
            p.drawText(origin + shadow, text);
    }
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(line[x]))
                ink |= QRect(x - margin, y - margin, 1, 1);
    }
    return ink;
}

QString describe(QRect r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestTextFits : public QObject {
    Q_OBJECT

    std::unique_ptr<TApplication> application;
    QList<QWidget *> windows;

    QWidget *form(const QString &name) const
    {
        for (QWidget *w : windows)
            if (w->objectName() == name)
                return w;
        qFatal("no window %s", qPrintable(name));
    }

    static void columns()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
    }
    // One row per control of every window that shows a text of its own, named window/control.
    template <class T> void rowsOf()
    {
        for (QWidget *w : windows)
            for (T *c : w->findChildren<T *>())
                if (!c->text().isEmpty())
                    QTest::newRow(qPrintable(w->objectName() + QLatin1Char('/') + c->objectName()))
                    << w->objectName() << c->objectName();
    }

private slots:
    void initTestCase()
    {
        // All six windows, made as the program makes them.
        application = std::make_unique<TApplication>(QStringLiteral(":/pictures/talvero_icon.png"));
        windows << application->CreateForm<TFormQCM>() << application->CreateForm<TFormProjImages>()
                << application->CreateForm<TFormFenetreMessage>() << application->CreateForm<TForm1>()
                << application->CreateForm<TForm3>() << application->CreateForm<TForm2>();
        // shown, so that every page of a notebook takes its size
        for (QWidget *w : windows) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
        }
    }
    void cleanupTestCase() { application.reset(); }

    void labelsHoldTheirText_data()
    {
        columns();
        rowsOf<TLabel>();
    }
    void labelsHoldTheirText()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        auto *label = form(window)->findChild<TLabel *>(control);
        QVERIFY(label);
        auto *drLabel = qobject_cast<TDRLabel *>(label);
        const QPoint shadow = drLabel && drLabel->ctl3D() ? QPoint(drLabel->deep(), drLabel->deep()) : QPoint();
        const QRect ink = inkOf(label->font(), label->text(), label->textOrigin(), shadow, label->size());
        QVERIFY2(!ink.isEmpty(), "the text draws nothing");
        QVERIFY2(label->rect().contains(ink),
                 qPrintable(QStringLiteral("\"%1\" inks %2 in a label of %3 x %4")
                                .arg(label->text(), describe(ink))
                                .arg(label->width())
                                .arg(label->height())));
        // and its parent (page, group box, window) does not cut the label off; a page takes its
        // size when it is turned to
        QWidget *parent = label->parentWidget();
        if (auto *notebook = qobject_cast<QStackedWidget *>(parent->parentWidget()))
            notebook->setCurrentWidget(parent);
        QTRY_VERIFY2(parent->rect().contains(label->geometry()),
                 qPrintable(describe(label->geometry()) + QStringLiteral(" reaches out of its parent")));
    }

    // The picture buttons' captions are drawn in their pictures.
    void buttonTextsFit_data()
    {
        columns();
        rowsOf<QRadioButton>();
        rowsOf<QCheckBox>();
    }
    void buttonTextsFit()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        auto *button = form(window)->findChild<QAbstractButton *>(control);
        QVERIFY(button);
        const bool radio = qobject_cast<QRadioButton *>(button);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        const QFontMetrics fm(button->font());
        const QRect ink = fm.boundingRect(button->text());
        const int textWidth = std::max(fm.horizontalAdvance(button->text()), ink.right() + 1);
        QVERIFY2(textWidth <= contents.width(),
                 qPrintable(QStringLiteral("\"%1\" needs %2 pixels, the button leaves %3")
                                .arg(button->text())
                                .arg(textWidth)
                                .arg(contents.width())));
        QVERIFY2(fm.height() <= contents.height(), qPrintable(QStringLiteral("too low for its text")));
    }
};

QTEST_MAIN(TestTextFits)
#include "TestTextFits.moc"
