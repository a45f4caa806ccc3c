#pragma once

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

// The link's diagnostic log: sceneapi.log in the renderer's resource folder.
namespace orv {

enum class LogLevel : int32_t { Error, Warning, Info, Debug, Debug1, Debug2, Debug3, Debug4, None };

inline constexpr LogLevel max_log_level = LogLevel::Debug4;

const char* level_name(LogLevel level);
std::string NowTime();
// Sixteen upper-case digits; what a stream makes of a pointer differs between libraries.
std::string pointer_text(const void* pointer);

struct Output2FILE {
    static inline std::FILE* handle = nullptr; // once open, it stays so

    static void output(const std::string& text);
};

// Opens the log unless it is open. Null when that fails; the next call tries again.
std::FILE* log_file();

// One line, written when the object is destroyed.
template <class Output>
class Log {
public:
    virtual ~Log()
    {
        stream << '\n';
        Output::output(stream.str());
    }

    std::ostream& line(LogLevel level, std::string_view source_path, int source_line)
    {
        source_path.remove_prefix(source_path.find_last_of("\\/") + 1);
        return stream << source_path << ':' << source_line << " - " << NowTime() << ' ' << level_name(level)
                      << ":  ";
    }

private:
    std::ostringstream stream;
};

class FILELog : public Log<Output2FILE> {};

} // namespace orv

#define LINK_LOG(level)                                                                                      \
    if (orv::LogLevel::level > orv::max_log_level || !orv::log_file()) {                                     \
    } else                                                                                                   \
        orv::FILELog().line(orv::LogLevel::level, __FILE__, __LINE__)
