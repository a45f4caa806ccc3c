#include "platform/WideText.h"

#include <bit>

namespace platform {
namespace {

constexpr char32_t Replacement = 0xfffd;

bool IsSurrogate(char32_t code)
{
    return code >= 0xd800 && code <= 0xdfff;
}

char32_t TakeCodePoint(WideView& text)
{
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!IsSurrogate(first))
        return first;
    if (first >= 0xdc00 || text.empty() || (text.front() & 0xfc00) != 0xdc00)
        return Replacement;
    const char32_t second = text.front();
    text.remove_prefix(1);
    return 0x10000 + ((first & 0x3ff) << 10) + (second & 0x3ff);
}

char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return Replacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    return code < smallestOfLength[length] || code > 0x10ffff || IsSurrogate(code) ? Replacement : code;
}

} // namespace

std::string ToUtf8(WideView text)
{
    constexpr unsigned leadMarks[] = {0, 0xc0, 0xe0, 0xf0};
    std::string result;
    while (!text.empty()) {
        const char32_t code = TakeCodePoint(text);
        int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        result += static_cast<char>(leadMarks[trailing] | code >> 6 * trailing);
        while (trailing-- > 0)
            result += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3f));
    }
    return result;
}

WideString FromUtf8(std::string_view text)
{
    WideString result;
    while (!text.empty()) {
        const char32_t code = TakeCodePoint(text);
        if (code < 0x10000) {
            result += static_cast<WideChar>(code);
        } else {
            result += static_cast<WideChar>(0xd800 + ((code - 0x10000) >> 10));
            result += static_cast<WideChar>(0xdc00 + (code & 0x3ff));
        }
    }
    return result;
}

} // namespace platform
