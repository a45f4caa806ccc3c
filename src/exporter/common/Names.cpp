/*
 * Turns host wide text into the byte strings of the scene file, and joins folders with file names.
 */
#include "common/Names.h"

#include <algorithm>

std::string ToNarrowName(const WideChar* text)
{
    constexpr size_t LongestName = 1023;
    std::string name = platform::LowBytes(WideView(text).substr(0, LongestName));
    // Without a zero, find returns npos, the largest value, and the name keeps its size.
    name.resize(std::min(name.size(), name.find('\0')));
    return name;
}

std::string ToScenePath(const WideString& path)
{
    const bool isLatin1 = std::all_of(path.begin(), path.end(), [](WideChar unit) { return unit <= 0xff; });
    return isLatin1 ? ToNarrowName(path.c_str()) : platform::ToUtf8(path);
}

WideString PathInFolder(WideString folder, WideView name)
{
    // "maps" becomes "maps\a.png", while "C:\" keeps its single separator.
    if (!folder.empty() && folder.back() != '\\')
        folder += '\\';
    return folder.append(name);
}
