#pragma once
#include <QColor>
#include <QString>

namespace platform::forms {

// A colour of a window definition: "#rrggbb", a colour name ("teal"), or a system colour named
// by its role ("clBtnFace", "clBtnText", "clBtnHighlight", "clBtnShadow", "clWindow", "clWindowText",
// "clScrollBar", "clActiveCaption", "clGradientInactiveCaption"), which takes the current
// palette's value. An empty or unknown name gives an invalid colour.
QColor colorFromName(const QString &name);

} // namespace platform::forms
