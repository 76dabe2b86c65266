#include "platform/forms/TForm.h"

#include "platform/forms/Binder.h"
#include "platform/forms/TImageList.h"
#include "platform/forms/TToolBar.h"

#include <QFont>
#include <QVariant>

namespace platform::forms {

namespace {

void applyFontHeight(QWidget *w)
{
    const QVariant height = w->property("FontHeight");
    if (!height.isValid())
        return;
    QFont f = w->font();
    f.setPixelSize(height.toInt());
    w->setFont(f);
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
    setupUi();

    if (property("BorderStyle").toString() == QLatin1String("bsNone"))
        setWindowFlag(Qt::FramelessWindowHint);
    if (property("Left").isValid() || property("Top").isValid())
        move(property("Left").toInt(), property("Top").toInt());
    applyFontHeight(this);
    for (QWidget *w : findChildren<QWidget *>())
        applyFontHeight(w);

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
