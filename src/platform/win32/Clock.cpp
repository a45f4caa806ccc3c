#include "platform/Clock.h"

#include <windows.h>

namespace platform {

void SleepMilliseconds(std::uint32_t duration)
{
    Sleep(duration);
}

std::uint32_t TickCount()
{
    return GetTickCount();
}

std::optional<std::string> LocalTimeText()
{
    char text[200];
    if (GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, "HH':'mm':'ss", text, sizeof text) == 0)
        return std::nullopt;
    return text;
}

} // namespace platform
