#include "platform/forms/TForm.h"

#include "platform/forms/Binder.h"
#include "platform/forms/TImageList.h"
#include "platform/forms/TLabel.h"
#include "platform/forms/TToolBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QDynamicPropertyChangeEvent>
#include <QFont>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

namespace platform::forms {

namespace {

// While the definition is read, each FontHeight is applied as soon as it is set: right after
// the component's own font and before its children exist, so no font is ever set twice over a
// whole tree of widgets. A notebook's pages are built without a parent and added to it at the
// end, so their controls would measure their texts in the application's font and then again in
// the window's; they are hung on the window as soon as their caption is set.
class FontHeights : public QObject {
public:
    explicit FontHeights(QWidget *form) : form_(form)
    {
        qApp->installEventFilter(this);
        TLabel::holdFitting(true);
    }
    ~FontHeights() override
    {
        TLabel::holdFitting(false);
        qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::DynamicPropertyChange && o->isWidgetType()
            && static_cast<QDynamicPropertyChangeEvent *>(e)->propertyName() == "FontHeight") {
            auto *w = static_cast<QWidget *>(o);
            QFont f = w->font();
            f.setPixelSize(w->property("FontHeight").toInt());
            w->setFont(f);
        } else if (e->type() == QEvent::WindowTitleChange && o != form_ && !o->parent() && o->isWidgetType()) {
            static_cast<QWidget *>(o)->setParent(form_);
        }
        return false;
    }

private:
    QWidget *form_;
};

// Radio buttons and check boxes start their text where the original platform does, after a
// 13-pixel box and 4 pixels of space: their captions were laid out for that room.
class CaptionedButtonStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 13;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return 4;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

QStyle *captionedButtonStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new CaptionedButtonStyle;
        style->setParent(qApp); // goes with the application
    }
    return style;
}

} // namespace

TForm::TForm(QWidget *parent) : QWidget(parent)
{
    // The definitions' "MS Sans Serif" is drawn with Liberation Sans, at the pixel sizes they give.
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    Q_UNUSED(substituted);
}

void TForm::create(const std::function<void()> &setupUi)
{
    {
        FontHeights fontHeights(this);
        setupUi();
    }
    for (TLabel *label : findChildren<TLabel *>())
        label->fitToText();
    for (QRadioButton *button : findChildren<QRadioButton *>())
        button->setStyle(captionedButtonStyle());
    for (QCheckBox *button : findChildren<QCheckBox *>())
        button->setStyle(captionedButtonStyle());
    // A focused button answers Return as well as Space, as the original platform's buttons do.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(true);

    if (property("BorderStyle").toString() == QLatin1String("bsNone"))
        setWindowFlag(Qt::FramelessWindowHint);
    if (property("Left").isValid() || property("Top").isValid())
        move(property("Left").toInt(), property("Top").toInt());

    for (TToolBar *bar : findChildren<TToolBar *>()) {
        if (bar->images().isEmpty())
            continue;
        auto *list = findChild<TImageList *>(bar->images());
        if (!list)
            throw BindError(QStringLiteral("%1: %2 uses the image list %3, which the form does not have")
                                .arg(objectName(), bar->objectName(), bar->images())
                                .toStdString());
        bar->setImageList(list);
    }

    bindEvents(this);

    const QString onCreate = property("OnCreate").toString();
    if (!onCreate.isEmpty())
        invokeHandler(this, onCreate);
}

} // namespace platform::forms
