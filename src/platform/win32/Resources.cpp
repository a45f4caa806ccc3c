#include "platform/Resources.h"

#include <windows.h>

namespace platform {

bool LoadResourceString(ModuleHandle module, unsigned id, std::span<WideChar> buffer)
{
    return LoadStringW(module, id, buffer.data(), static_cast<int>(buffer.size())) > 0;
}

} // namespace platform
