#include "renderer/PrivateRegistry.h"

#include <stdexcept>

#include <windows.h>

namespace standin {
namespace {

std::wstring PrivateKeyPath()
{
    return L"Software\\qvrhost-" + std::to_wstring(GetCurrentProcessId());
}

// Volatile, so that nothing reaches the disk even if we crash.
HKEY CreateKey(HKEY parent, const std::wstring& path)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(parent, path.c_str(), 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        throw std::runtime_error("cannot make a private registry key");
    return key;
}

void Override(HKEY root, const wchar_t* name)
{
    HKEY key = CreateKey(HKEY_CURRENT_USER, PrivateKeyPath() + name);
    RegOverridePredefKey(root, key);
    RegCloseKey(key);
}

} // namespace

PrivateRegistry::PrivateRegistry(const std::filesystem::path& /*folder*/)
{
    RegDeleteTreeW(HKEY_CURRENT_USER, PrivateKeyPath().c_str()); // from a crashed process with our id
    Override(HKEY_LOCAL_MACHINE, L"\\Machine");
    Override(HKEY_CURRENT_USER, L"\\User");
}

PrivateRegistry::~PrivateRegistry()
{
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, PrivateKeyPath().c_str());
}

void PrivateRegistry::Set(platform::RegistryRoot root, const WideString& key, const WideString& name,
                          const platform::RegistryValue& value)
{
    HKEY open =
        CreateKey(root == platform::RegistryRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE, key);
    // RegSetValueExW looks behind a text for its terminator, and stores one that it finds there.
    const std::string guarded = value.bytes + "guard";
    RegSetValueExW(open, name.c_str(), 0, static_cast<DWORD>(value.type),
                   reinterpret_cast<const BYTE*>(guarded.data()), static_cast<DWORD>(value.bytes.size()));
    RegCloseKey(open);
}

} // namespace standin
