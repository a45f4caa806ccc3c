#include "platform/Resources.h"

namespace platform {

bool LoadResourceString(ModuleHandle module, unsigned id, std::span<WideChar> buffer)
{
    for (const StringResource& entry : *module) {
        if (entry.id == id)
            return CopyTerminated(entry.text, buffer) > 0;
    }
    return false;
}

} // namespace platform
