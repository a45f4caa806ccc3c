#pragma once

#include <span>
#include <string>
#include <string_view>

// Host text is UTF-16 on every target.
#ifdef _WIN32
using WideChar = wchar_t;
#define WIDE(text) L"" text
#else
using WideChar = char16_t;
#define WIDE(text) u"" text
#endif

using WideString = std::basic_string<WideChar>;
using WideView = std::basic_string_view<WideChar>;

namespace platform {

// Both turn what is ill-formed into U+FFFD.
std::string ToUtf8(WideView text);
WideString FromUtf8(std::string_view text);

inline std::string LowBytes(WideView text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const WideChar unit : text)
        bytes += static_cast<char>(unit & 0xff);
    return bytes;
}

// Cuts the text to fit with its terminator, and returns the length that is left.
inline std::size_t CopyTerminated(WideView text, std::span<WideChar> buffer)
{
    const std::size_t length = text.copy(buffer.data(), buffer.size() - 1);
    buffer[length] = 0;
    return length;
}

} // namespace platform
