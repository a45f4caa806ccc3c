/*
 * Thin helpers over the platform layer for files, paths, numbers and sleeping, shared by the link
 * code.
 */
#pragma once

#include "platform/Clock.h"
#include "platform/Files.h"

namespace orv {

inline bool file_exists(const WideString& path)
{
    return platform::FileExists(path);
}

inline uint64_t file_size(const WideString& path)
{
    return platform::FileSize(path);
}

inline WideString join_path(const WideString& folder, const WideString& name)
{
    // The backslash is added whatever the folder ends in.
    return folder + WIDE("\\") + name;
}

// As atoi, but numbers beyond 32 bits saturate.
int32_t to_int(std::string_view text);
// Converts to UTF-8 and calls the overload above, so both saturate alike.
int32_t to_int(WideView text);

inline WideString int_to_wstring(int32_t number)
{
    return platform::FromUtf8(std::to_string(number));
}

inline void sleep_ms(uint32_t duration)
{
    platform::SleepMilliseconds(duration);
}

} // namespace orv
