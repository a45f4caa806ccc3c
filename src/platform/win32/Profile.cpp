#include "platform/Profile.h"

#include <windows.h>

namespace platform {

std::uint32_t ReadIniValue(const WideChar* section, const WideChar* key, const WideChar* fallback,
                           WideChar* buffer, std::uint32_t size, const WideChar* path)
{
    return GetPrivateProfileStringW(section, key, fallback, buffer, size, path);
}

bool WriteIniValue(const WideChar* section, const WideChar* key, const WideChar* value, const WideChar* path)
{
    return WritePrivateProfileStringW(section, key, value, path) != FALSE;
}

} // namespace platform
