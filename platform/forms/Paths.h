#pragma once
#include <QString>

namespace platform::forms {

// The drive part of a path: "C:" for "C:\x" (the first two characters when the second is a
// colon), the server and share part of a network path ("\\srv\share" for "\\srv\share\dir\x"),
// and nothing for a path without a drive, such as every path of this system.
QString ExtractFileDrive(const QString &path);

} // namespace platform::forms
