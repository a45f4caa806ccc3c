#include "platform/Registry.h"

#include <windows.h>

namespace platform {
namespace {

class OpenKey final : public RegistryKey {
public:
    explicit OpenKey(HKEY key) : key(key) {}
    ~OpenKey() override { RegCloseKey(key); }

    std::optional<RegistryValueInfo> Query(const WideString& name) const override
    {
        return QueryValue(name, nullptr, 0);
    }

    std::optional<RegistryValue> Read(const WideString& name, std::size_t bufferSize) const override
    {
        std::string bytes(bufferSize, '\0');
        const auto info = QueryValue(name, bytes.data(), bytes.size());
        if (!info)
            return std::nullopt;
        return RegistryValue{info->type, bytes.substr(0, info->size)};
    }

private:
    std::optional<RegistryValueInfo> QueryValue(const WideString& name, void* buffer, std::size_t room) const
    {
        DWORD type = 0;
        auto size = static_cast<DWORD>(room);
        if (RegQueryValueExW(key, name.c_str(), nullptr, &type, static_cast<BYTE*>(buffer), &size) !=
            ERROR_SUCCESS)
            return std::nullopt;
        return RegistryValueInfo{static_cast<RegistryType>(type), size};
    }

    HKEY key;
};

} // namespace

std::unique_ptr<RegistryKey> OpenRegistryKey(RegistryRoot root, const WideString& path)
{
    HKEY parent = root == RegistryRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    HKEY key = nullptr;
    if (RegOpenKeyExW(parent, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return nullptr;
    return std::make_unique<OpenKey>(key);
}

} // namespace platform
