#pragma once
#include <QUrl>
#include <functional>

namespace platform::forms {

// The desktop's "Open" of a document: the file, resolved against the current folder, goes to
// the program the desktop associates with it. Returns whether the desktop took the request.
bool ShellOpen(const QString &fileName);

// Seam for tests: while a hook is set, requests are handed to it (its answer is returned)
// instead of going to the desktop.
using ShellHook = std::function<bool(const QUrl &url)>;
void setShellHook(ShellHook hook);

} // namespace platform::forms
