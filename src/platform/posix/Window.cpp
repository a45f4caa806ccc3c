#include "platform/Window.h"

namespace platform {

void ShowErrorBox(WindowHandle owner, const WideString& text, const WideString& caption)
{
    if (owner)
        owner->ShowErrorBox(text, caption);
}

} // namespace platform
