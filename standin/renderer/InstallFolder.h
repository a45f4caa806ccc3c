#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace standin {

struct RunningRenderer {
    std::uint32_t processId;
    std::uint16_t port;
};

// One installation of the stand-in renderer. Its processes know of each other only through this folder.
struct InstallFolder {
    // The installation that the calling program or library belongs to.
    static InstallFolder Own();

    std::filesystem::path Binaries() const { return root / "bin"; }
    std::filesystem::path Received() const { return root / "received"; }
    std::filesystem::path Running() const { return root / "running"; }
    std::filesystem::path Textures() const { return root / "textures"; }

    // The file that a renderer holds while it runs.
    std::filesystem::path Entry(RunningRenderer renderer) const;
    std::vector<RunningRenderer> RunningRenderers() const;

    std::filesystem::path root;
};

// Has `write` make the file under another name first: hosts that share a home must not see half of it.
void ReplaceAtOnce(const std::filesystem::path& file,
                   const std::function<void(const std::filesystem::path&)>& write);

} // namespace standin
