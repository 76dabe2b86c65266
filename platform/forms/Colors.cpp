/*
 * Maps window-definition colour names to QColor. A name without the "cl" prefix goes to
 * QColor::fromString. A "cl" name is read from the application palette on each call, so a palette
 * change is picked up.
 */
#include "platform/forms/Colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform::forms {

QColor colorFromName(const QString &name)
{
    // Both "#008080" and "teal" are handled here by QColor::fromString.
    if (!name.startsWith(QLatin1String("cl")))
        return QColor::fromString(name);
    const QPalette p = QGuiApplication::palette();
    if (name == QLatin1String("clBtnFace"))
        return p.color(QPalette::Button);
    if (name == QLatin1String("clBtnText"))
        return p.color(QPalette::ButtonText);
    if (name == QLatin1String("clBtnHighlight"))
        return p.color(QPalette::Light);
    if (name == QLatin1String("clBtnShadow"))
        return p.color(QPalette::Dark);
    if (name == QLatin1String("clWindow"))
        return p.color(QPalette::Base);
    if (name == QLatin1String("clWindowText"))
        return p.color(QPalette::WindowText);
    // The Active group is asked for explicitly; the other roles use the palette's current group.
    if (name == QLatin1String("clActiveCaption"))
        return p.color(QPalette::Active, QPalette::Highlight);
    // Roles the toolkit's palette does not have: the usual desktop values.
    if (name == QLatin1String("clScrollBar"))
        return QColor(200, 200, 200);
    if (name == QLatin1String("clGradientInactiveCaption"))
        return QColor(215, 228, 242);
    // A "cl" name not listed above, such as "clRed", gives an invalid colour.
    return QColor();
}

} // namespace platform::forms
