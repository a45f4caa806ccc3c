#pragma once

#include "platform/WideText.h"

#include <cstdint>

// INI files, with the arguments and results of the Windows profile-string functions.
namespace platform {

std::uint32_t ReadIniValue(const WideChar* section, const WideChar* key, const WideChar* fallback,
                           WideChar* buffer, std::uint32_t size, const WideChar* path);

bool WriteIniValue(const WideChar* section, const WideChar* key, const WideChar* value, const WideChar* path);

} // namespace platform
