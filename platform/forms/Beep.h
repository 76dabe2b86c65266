#pragma once
#include <functional>

namespace platform::forms {

// The system beep (the plain one, as for a failed action).
void MessageBeep();

// Seam for tests: while a hook is set, it is called instead of sounding the beep.
using BeepHook = std::function<void()>;
void setBeepHook(BeepHook hook);

} // namespace platform::forms
