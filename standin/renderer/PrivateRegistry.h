#pragma once

#include "platform/Registry.h"

#include <filesystem>

namespace standin {

// While it lives, this process sees a registry of its own in place of the machine's.
class PrivateRegistry {
public:
    // The folder holds the registry where the system has none.
    explicit PrivateRegistry(const std::filesystem::path& folder);
    ~PrivateRegistry();
    PrivateRegistry(const PrivateRegistry&) = delete;
    PrivateRegistry& operator=(const PrivateRegistry&) = delete;

    void Set(platform::RegistryRoot root, const WideString& key, const WideString& name,
             const platform::RegistryValue& value);
};

inline platform::RegistryValue RegistryText(const WideString& text)
{
    return {platform::RegistryType::String,
            {reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(WideChar)}};
}

} // namespace standin
