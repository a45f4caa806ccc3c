/*
 * Centres a window over its parent, or over the desktop when parent is null, and keeps its size,
 * z-order and activation.
 */
#include "max/Interface.h"

#include <windows.h>

void CenterWindow(HWND window, HWND parent)
{
    RECT inner{}, outer{};
    GetWindowRect(window, &inner);
    GetWindowRect(parent ? parent : GetDesktopWindow(), &outer);
    // Left plus right is twice the centre: edges 100 and 500 and a width of 200 give 200.
    SetWindowPos(window, nullptr, (outer.left + outer.right - (inner.right - inner.left)) / 2,
                 (outer.top + outer.bottom - (inner.bottom - inner.top)) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
