#include "platform/forms/Paths.h"

namespace platform::forms {

QString ExtractFileDrive(const QString &path)
{
    if (path.size() >= 2 && path[1] == QLatin1Char(':'))
        return path.left(2);
    if (path.startsWith(QLatin1String("\\\\"))) {
        // Two leading backslashes, the server, a backslash, the share: up to the next backslash.
        const int afterServer = path.indexOf(QLatin1Char('\\'), 2);
        if (afterServer < 0)
            return path;
        const int afterShare = path.indexOf(QLatin1Char('\\'), afterServer + 1);
        return afterShare < 0 ? path : path.left(afterShare);
    }
    return QString();
}

} // namespace platform::forms
