#pragma once

#include "platform/Window.h"

#include <functional>
#include <memory>

namespace standin {

struct Message {
    std::string caption;
    std::string text;
    bool isError;

    bool operator==(const Message&) const = default;
};

// The host's window. Each message box that opens over it is handed to the listener and dismissed.
class MainWindow {
public:
    using Listener = std::function<void(const Message&)>;

    static std::unique_ptr<MainWindow> Open(Listener listener);
    virtual ~MainWindow() = default;

    virtual platform::WindowHandle Handle() = 0;
};

} // namespace standin
