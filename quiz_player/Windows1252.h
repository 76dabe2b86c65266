#pragma once
#include <QByteArray>
#include <QString>

namespace engine {

// Quiz texts are 8-bit Windows-1252; they are converted only to be shown. The five bytes that
// Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D) map to the control characters of the same code.
QString DepuisWindows1252(const QByteArray &octets);

} // namespace engine
