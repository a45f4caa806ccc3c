#include "platform/WideText.h"

#include <windows.h>

namespace platform {

std::string ToUtf8(WideView text)
{
    const auto convert = [text](char* out, int room) {
        return WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out, room, nullptr,
                                   nullptr);
    };
    const int size = convert(nullptr, 0);
    std::string result(size, '\0');
    convert(result.data(), size);
    return result;
}

WideString FromUtf8(std::string_view text)
{
    const auto convert = [text](WideChar* out, int room) {
        return MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out, room);
    };
    const int size = convert(nullptr, 0);
    WideString result(size, L'\0');
    convert(result.data(), size);
    return result;
}

} // namespace platform
