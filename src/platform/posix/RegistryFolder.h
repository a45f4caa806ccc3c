#pragma once

#include "platform/Files.h"
#include "platform/Registry.h"

#include <cstdlib>

// Here the registry is a folder: a key is a subfolder, and a value a file that holds its 4-byte type
// and then its bytes. Without the variable that names the folder, the registry is empty.
namespace platform {

inline constexpr const char* RegistryVariable = "QVR_REGISTRY";

inline std::optional<std::filesystem::path> RegistryKeyFolder(RegistryRoot root, const WideString& path)
{
    const char* registry = std::getenv(RegistryVariable);
    if (!registry)
        return std::nullopt;
    std::filesystem::path folder = registry;
    folder += root == RegistryRoot::CurrentUser ? "/HKEY_CURRENT_USER/" : "/HKEY_LOCAL_MACHINE/";
    return folder += NativePath(path);
}

} // namespace platform
