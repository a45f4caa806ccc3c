#include "renderer/PrivateRegistry.h"

#include "platform/posix/RegistryFolder.h"
#include "renderer/InstallFolder.h"

#include <fstream>

namespace standin {

PrivateRegistry::PrivateRegistry(const std::filesystem::path& folder)
{
    setenv(platform::RegistryVariable, folder.c_str(), 1);
}

PrivateRegistry::~PrivateRegistry()
{
    unsetenv(platform::RegistryVariable);
}

void PrivateRegistry::Set(platform::RegistryRoot root, const WideString& key, const WideString& name,
                          const platform::RegistryValue& value)
{
    const std::filesystem::path folder = platform::RegistryKeyFolder(root, key).value();
    create_directories(folder);
    ReplaceAtOnce(folder / platform::ToUtf8(name), [&](const std::filesystem::path& draft) {
        std::ofstream file(draft, std::ios::binary);
        file.write(reinterpret_cast<const char*>(&value.type), sizeof value.type) << value.bytes;
    });
}

} // namespace standin
