#pragma once

#include "platform/WideText.h"

#ifdef _WIN32
struct HWND__;
#endif

namespace platform {

#ifdef _WIN32
using WindowHandle = HWND__*;
#else
// There is no window system here, so a window's owner presents its messages.
class Window {
public:
    virtual ~Window() = default;
    virtual void ShowErrorBox(const WideString& text, const WideString& caption) = 0;
};
using WindowHandle = Window*;
#endif

// A modal message box with the error icon.
void ShowErrorBox(WindowHandle owner, const WideString& text, const WideString& caption);

} // namespace platform
