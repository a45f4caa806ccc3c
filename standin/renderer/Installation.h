#pragma once

#include "renderer/InstallFolder.h"
#include "renderer/PrivateRegistry.h"

namespace standin {

// The stand-in renderer as version 7 in `home`/zephrel, registered for this process alone.
// The renderers that this process launches end with it.
class Installation {
public:
    // Registered, but without its binaries until CopyBinaries.
    explicit Installation(const std::filesystem::path& home);
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    void CopyBinaries() const;
    void RemoveExecutable() const;
    void StopRenderers() const;

    const InstallFolder folder;
    PrivateRegistry registry;
};

} // namespace standin
