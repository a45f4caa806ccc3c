#include "host/MainWindow.h"

namespace standin {
namespace {

class ListeningWindow final : public MainWindow, public platform::Window {
public:
    explicit ListeningWindow(Listener listener) : listener(std::move(listener)) {}

    platform::WindowHandle Handle() override { return this; }

    void ShowErrorBox(const WideString& text, const WideString& caption) override
    {
        listener({platform::ToUtf8(caption), platform::ToUtf8(text), true});
    }

private:
    Listener listener;
};

} // namespace

std::unique_ptr<MainWindow> MainWindow::Open(Listener listener)
{
    return std::make_unique<ListeningWindow>(std::move(listener));
}

} // namespace standin
