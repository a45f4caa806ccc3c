/*
 * Supplies the parts of a log line and the file it goes to. log_file opens the shared handle on
 * first use, and Output2FILE::output flushes after each line, so that a crash of the process does
 * not lose it.
 */
#include "link/Log.h"

#include "link/RendererLocator.h"
#include "link/utilities.h"

#include <cerrno>
#include <cinttypes>

namespace orv {
namespace {

constexpr uint64_t MaxLogSize = 0x1400000; // 20 MiB

} // namespace

const char* level_name(LogLevel level)
{
    // In the order of LogLevel, which is the index: Error is 0, None is 8.
    constexpr const char* names[] = {"ERROR",  "WARNING", "INFO",   "DEBUG", "DEBUG1",
                                     "DEBUG2", "DEBUG3",  "DEBUG4", "NONE"};
    return names[static_cast<int32_t>(level)];
}

std::string NowTime()
{
    const auto time = platform::LocalTimeText();
    if (!time)
        return "Error in NowTime()";
    // Ticks since the first call, modulo 1000: 2345 ticks later the suffix is .345.
    static const uint32_t first_tick = platform::TickCount();
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03u", (platform::TickCount() - first_tick) % 1000);
    return *time + fraction;
}

std::string pointer_text(const void* pointer)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIXPTR, reinterpret_cast<uintptr_t>(pointer));
    return text;
}

void Output2FILE::output(const std::string& text)
{
    if (std::FILE* file = log_file()) {
        std::fprintf(file, "%s", text.c_str());
        std::fflush(file);
    }
}

std::FILE* log_file()
{
    if (Output2FILE::handle)
        return Output2FILE::handle;

    const WideString path = join_path(RendererLocator::resource_folder(5, 20), WIDE("sceneapi.log"));
    // A log that has reached the limit is emptied and begun anew.
    Output2FILE::handle = platform::OpenFile(path, file_size(path) < MaxLogSize ? "a" : "w").release();
    if (!Output2FILE::handle) {
        // Saved because the two calls below may change errno before perror reads it.
        const int reason = errno;
        std::fputs("could not open log file:\n", stderr);
        std::fflush(stderr); // on Windows, perror would overtake it
        errno = reason;
        std::perror("opening log");
    }
    return Output2FILE::handle;
}

} // namespace orv
