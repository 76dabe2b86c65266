#pragma once
#include <QString>
#include <functional>
#include <stdexcept>

namespace platform::forms {

// Input/output failure of the program's own file reading; the message is shown as it stands,
// with a full stop added, by the error box.
class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The caption of every box: the program file's name without folder and extension, its first
// letter upper case and the others lower case ("ABC.EXE" gives "Abc").
QString titleFromProgramPath(const QString &programPath);
QString applicationTitle();

enum class BoxKind { Message, Error };

// Seam for tests: while a hook is set, boxes are handed to it instead of being shown.
using BoxHook = std::function<void(BoxKind kind, const QString &caption, const QString &text)>;
void setBoxHook(BoxHook hook);

// Plain modal box, no icon, one OK button.
void ShowMessage(const QString &text);
// The error box: critical icon, the message with a full stop added.
void ShowErrorBox(const QString &message);

} // namespace platform::forms
