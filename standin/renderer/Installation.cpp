#include "renderer/Installation.h"

#include "platform/Files.h"
#include "renderer/Children.h"
#include "renderer/System.h"

namespace fs = std::filesystem;

namespace standin {
namespace {

#ifdef _WIN32
constexpr const char* Executable = "zephrel.exe";
#else
constexpr const char* Executable = "zephrel";
#endif
constexpr const char* LinkLibrary = "orvzephrellive6_64.so";

} // namespace

Installation::Installation(const fs::path& home)
    : folder{(fs::absolute(home) / "zephrel").lexically_normal()}, registry(fs::absolute(home) / "registry")
{
    for (const fs::path& path : {folder.Binaries(), folder.Received(), folder.Running(), folder.Textures()})
        fs::create_directories(path);

    const std::pair<const WideChar*, fs::path> values[] = {{WIDE("BinName"), folder.Binaries() / Executable},
                                                           {WIDE("BinFolder"), folder.Binaries()},
                                                           {WIDE("ResourceFolder"), folder.root}};
    for (const auto& [name, path] : values)
        registry.Set(platform::RegistryRoot::LocalMachine, WIDE("SOFTWARE\\Orvane\\Zephrel 7"), name,
                     RegistryText(platform::PathText(path)));
    AdoptChildren();
}

Installation::~Installation()
{
    StopRenderers();
}

void Installation::CopyBinaries() const
{
    for (const char* name : {LinkLibrary, Executable})
        ReplaceAtOnce(folder.Binaries() / name,
                      [name](const fs::path& copy) { fs::copy_file(OwnFolder() / name, copy); });
}

void Installation::RemoveExecutable() const
{
    fs::remove(folder.Binaries() / Executable);
}

void Installation::StopRenderers() const
{
    std::error_code ignored;
    for (const RunningRenderer& renderer : folder.RunningRenderers()) {
        if (StopChild(renderer.processId))
            fs::remove(folder.Entry(renderer), ignored);
    }
}

} // namespace standin
