#pragma once

#include "platform/WideText.h"

#include <span>

#ifdef _WIN32
struct HINSTANCE__;
#endif

namespace platform {

#ifdef _WIN32
using ModuleHandle = HINSTANCE__*;
#else
// Libraries have no resources here, so a module is just its string table.
struct StringResource {
    unsigned id;
    WideView text;
};
using ModuleHandle = const std::span<const StringResource>*;
#endif

// Copies an entry of the module's string table, cut to fit and terminated. False when it is missing or empty.
bool LoadResourceString(ModuleHandle module, unsigned id, std::span<WideChar> buffer);

} // namespace platform
