#include "platform/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace platform {

void SleepMilliseconds(std::uint32_t duration)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(duration));
}

std::uint32_t TickCount()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::optional<std::string> LocalTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[16];
    if (!localtime_r(&now, &local) || std::strftime(text, sizeof text, "%H:%M:%S", &local) == 0)
        return std::nullopt;
    return text;
}

} // namespace platform
