#include "renderer/InstallFolder.h"

#include "renderer/System.h"

#include <sstream>

namespace fs = std::filesystem;

namespace standin {

InstallFolder InstallFolder::Own()
{
    return {OwnFolder().parent_path()};
}

fs::path InstallFolder::Entry(RunningRenderer renderer) const
{
    return Running() / (std::to_string(renderer.processId) + "-" + std::to_string(renderer.port));
}

std::vector<RunningRenderer> InstallFolder::RunningRenderers() const
{
    std::vector<RunningRenderer> renderers;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(Running(), ignored)) {
        std::istringstream name(entry.path().filename().string());
        RunningRenderer renderer{};
        char dash = 0;
        if (name >> renderer.processId >> dash >> renderer.port && IsHeld(entry.path()))
            renderers.push_back(renderer);
    }
    return renderers;
}

void ReplaceAtOnce(const fs::path& file, const std::function<void(const fs::path&)>& write)
{
    fs::path draft = file;
    draft += "." + std::to_string(OwnProcessId());
    fs::remove(draft);
    write(draft);

    std::error_code inUse; // Windows keeps the file of a running program, which then serves
    fs::rename(draft, file, inUse);
    if (inUse)
        fs::remove(draft);
}

} // namespace standin
