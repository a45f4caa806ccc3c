/*
 * Reads a string resource into one shared buffer, or returns null while the module handle is
 * unset.
 */
#include "plugin/Strings.h"

platform::ModuleHandle moduleHandle = nullptr;

const WideChar* GetResourceString(unsigned id)
{
    static WideChar buffer[256];
    return moduleHandle && platform::LoadResourceString(moduleHandle, id, buffer) ? buffer : nullptr;
}
