#pragma once

#include "platform/WideText.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

namespace platform {

enum class RegistryRoot { CurrentUser, LocalMachine };

enum class RegistryType : std::uint32_t { String = 1, Binary = 3, Dword = 4 };

struct RegistryValue {
    RegistryType type;
    std::string bytes;

    // The bytes as UTF-16, whatever the type. The registry promises neither a terminator nor an even size.
    WideString Text() const
    {
        WideString text(bytes.size() / sizeof(WideChar), 0);
        std::memcpy(text.data(), bytes.data(), text.size() * sizeof(WideChar));
        return text.substr(0, text.find(WideChar{0}));
    }
};

struct RegistryValueInfo {
    RegistryType type;
    std::size_t size;
};

// A key, open for reading for as long as this object lives.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;

    virtual std::optional<RegistryValueInfo> Query(const WideString& name) const = 0;
    // Nothing for a value that is missing or larger than the buffer.
    virtual std::optional<RegistryValue> Read(const WideString& name, std::size_t bufferSize) const = 0;
};

// Null when there is no such key.
std::unique_ptr<RegistryKey> OpenRegistryKey(RegistryRoot root, const WideString& path);

} // namespace platform
