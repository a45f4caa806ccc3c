#pragma once

#include "link/LiveLinkInterface.h"
#include "platform/Registry.h"
#include "support/Scratch.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

// The machine as the link sees it: a registry, a link library, processes and a clock, all scripted.
// Files are real. Every test also checks that it leaves no key open and no library loaded.
class FakeSystem : public testing::Test {
public:
    static constexpr auto User = platform::RegistryRoot::CurrentUser;
    static constexpr auto Machine = platform::RegistryRoot::LocalMachine;
    using Key = std::map<std::string, platform::RegistryValue>;

    FakeSystem();
    ~FakeSystem() override;

    static platform::RegistryValue Text(const std::string& text);
    static platform::RegistryValue Dword(int32_t number);
    static std::string Instance(const std::string& major, const std::string& port);

    Key& Prefix(platform::RegistryRoot root) { return keys[{root, "SOFTWARE\\Orvane\\"}]; }
    // Its BinFolder is "user7", "machine8" and so on.
    Key& Install(platform::RegistryRoot root, int version);
    void CloseLog();
    std::string LogText();

    const Scratch scratch;
    std::map<std::pair<platform::RegistryRoot, std::string>, Key> keys;
    int openKeys = 0;

    std::set<std::string> libraryFiles = {"machine7\\orvzephrellive6_64.so"};
    std::vector<std::string> triedFiles;
    int loadedLibraries = 0;
    bool hasEntryPoint = true;
    bool hasInterface = true;
    bool hasSceneApi = true;
    bool hasQueryApi = true;

    // An answer a request, the last one for ever; nothing is a null list.
    std::vector<std::optional<std::string>> lists = {std::nullopt};
    std::set<std::string> accepted; // "PORTxATTEMPTS"
    std::set<std::string> acceptedAfterLaunch;
    bool launches = true;
    std::optional<std::string> timeOfDay = "14:03:07";
    uint32_t ticks = 0xffffff00;

    std::string calls; // what the renderer's side saw, in order
};
