#include "host/MainWindow.h"

#include <windows.h>

namespace standin {
namespace {

std::string TextOf(HWND window)
{
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return platform::ToUtf8(text);
}

// A message box is a window of the system's own, where a plug-in's dialog is the plug-in's.
bool IsMessageBox(HWND window)
{
    const auto module = reinterpret_cast<HMODULE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    return GetClassWord(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG) &&
           (!module || module == GetModuleHandleW(L"user32"));
}

Message ReadMessageBox(HWND box)
{
    Message message{TextOf(box), "", false};
    for (HWND part = nullptr; (part = FindWindowExW(box, part, L"Static", nullptr));) {
        if (const LRESULT icon = SendMessageW(part, STM_GETICON, 0, 0))
            message.isError = reinterpret_cast<HICON>(icon) == LoadIconW(nullptr, IDI_ERROR);
        else
            message.text += TextOf(part);
    }
    return message;
}

class HookedWindow final : public MainWindow {
public:
    explicit HookedWindow(Listener listener)
        : listener(std::move(listener)),
          window(CreateWindowW(L"Static", L"qvrhost", WS_POPUP, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                               GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, nullptr, nullptr)),
          hook(SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId()))
    {
        open = this;
    }

    ~HookedWindow() override
    {
        UnhookWindowsHookEx(hook);
        DestroyWindow(window);
    }

    HWND Handle() override { return window; }

private:
    // A box is initialised exactly once, whereas other programs can have it activated again and again.
    static LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto& handled = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (handled.message == WM_INITDIALOG && IsMessageBox(handled.hwnd)) {
            open->listener(ReadMessageBox(handled.hwnd));
            EndDialog(handled.hwnd, IDOK);
        } else if (handled.message == WM_NCCREATE && !open->window && IsMessageBox(handled.hwnd)) {
            // The box will never come to have its text, but the failure must not pass for success.
            open->listener({"Error", "a message box could not be shown, because there is no display", true});
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline HookedWindow* open = nullptr;

    Listener listener;
    HWND window;
    HHOOK hook;
};

} // namespace

std::unique_ptr<MainWindow> MainWindow::Open(Listener listener)
{
    return std::make_unique<HookedWindow>(std::move(listener));
}

} // namespace standin
