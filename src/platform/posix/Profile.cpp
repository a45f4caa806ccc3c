#include "platform/Profile.h"

#include "platform/Files.h"

#include <fstream>
#include <optional>
#include <vector>

#include <strings.h>

namespace platform {
namespace {

using Lines = std::vector<std::string>;

Lines ReadLines(const WideChar* path)
{
    Lines lines;
    std::ifstream file(NativePath(path));
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

std::string Trimmed(const std::string& text)
{
    constexpr const char* blanks = " \t\r";
    const size_t first = text.find_first_not_of(blanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

bool IsName(const std::string& text, const WideChar* name)
{
    return strcasecmp(Trimmed(text).c_str(), ToUtf8(name).c_str()) == 0;
}

struct Place {
    std::optional<size_t> entry;
    std::optional<size_t> endOfSection;
};

Place Find(const Lines& lines, const WideChar* section, const WideChar* key)
{
    Place place;
    bool inSection = false;
    for (size_t i = 0; i < lines.size() && !place.entry; ++i) {
        const std::string line = Trimmed(lines[i]);
        const size_t equals = line.find('=');
        if (line.starts_with('['))
            inSection = IsName(line.substr(1, line.find(']') - 1), section);
        else if (inSection && equals != std::string::npos && IsName(line.substr(0, equals), key))
            place.entry = i;
        if (inSection && !line.empty())
            place.endOfSection = i + 1;
    }
    return place;
}

} // namespace

std::uint32_t ReadIniValue(const WideChar* section, const WideChar* key, const WideChar* fallback,
                           WideChar* buffer, std::uint32_t size, const WideChar* path)
{
    const Lines lines = ReadLines(path);
    WideString value = fallback;
    if (const auto entry = Find(lines, section, key).entry)
        value = FromUtf8(Trimmed(lines[*entry].substr(lines[*entry].find('=') + 1)));
    return static_cast<std::uint32_t>(CopyTerminated(value, {buffer, size}));
}

bool WriteIniValue(const WideChar* section, const WideChar* key, const WideChar* value, const WideChar* path)
{
    Lines lines = ReadLines(path);
    const std::string entry = ToUtf8(key) + "=" + ToUtf8(value);
    const Place place = Find(lines, section, key);
    if (place.entry)
        lines[*place.entry] = entry;
    else if (place.endOfSection)
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*place.endOfSection), entry);
    else
        lines.insert(lines.end(), {"[" + ToUtf8(section) + "]", entry});

    std::ofstream file(NativePath(path));
    for (const std::string& line : lines)
        file << line << '\n';
    file.close();
    return file.good();
}

} // namespace platform
