#pragma once

#include "host/Host.h"
#include "max/Plugin.h"
#include "platform/Library.h"

namespace standin {

// A plug-in library, started in the host for as long as this object lives.
class LoadedPlugin {
public:
    // Throws std::runtime_error for a file that is no such library.
    LoadedPlugin(Host& host, const std::filesystem::path& file);
    ~LoadedPlugin();
    LoadedPlugin(const LoadedPlugin&) = delete;
    LoadedPlugin& operator=(const LoadedPlugin&) = delete;

    const platform::Library& Exports() const { return *library; }

private:
    Host& host;
    std::unique_ptr<platform::Library> library;
    std::vector<std::unique_ptr<GUP>> utilities;
};

} // namespace standin
