#include "platform/Window.h"

#include <windows.h>

namespace platform {

void ShowErrorBox(WindowHandle owner, const WideString& text, const WideString& caption)
{
    MessageBoxW(owner, text.c_str(), caption.c_str(), MB_ICONERROR);
}

} // namespace platform
