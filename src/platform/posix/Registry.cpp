#include "platform/Registry.h"

#include "platform/posix/RegistryFolder.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace platform {
namespace {

class FolderKey final : public RegistryKey {
public:
    explicit FolderKey(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::optional<RegistryValueInfo> Query(const WideString& name) const override
    {
        const auto value = Read(name, SIZE_MAX);
        if (!value)
            return std::nullopt;
        return RegistryValueInfo{value->type, value->bytes.size()};
    }

    std::optional<RegistryValue> Read(const WideString& name, std::size_t bufferSize) const override
    {
        std::ifstream file(folder / ToUtf8(name), std::ios::binary);
        RegistryValue value{};
        if (!file.read(reinterpret_cast<char*>(&value.type), sizeof value.type))
            return std::nullopt;
        value.bytes.assign(std::istreambuf_iterator<char>(file), {});
        if (value.bytes.size() > bufferSize)
            return std::nullopt;
        return value;
    }

private:
    std::filesystem::path folder;
};

} // namespace

std::unique_ptr<RegistryKey> OpenRegistryKey(RegistryRoot root, const WideString& path)
{
    const auto folder = RegistryKeyFolder(root, path);
    std::error_code ignored;
    if (!folder || !std::filesystem::is_directory(*folder, ignored))
        return nullptr;
    return std::make_unique<FolderKey>(*folder);
}

} // namespace platform
