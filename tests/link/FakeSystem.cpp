/*
 * Answers the platform layer's registry, library, process, sleep and clock calls from the fields
 * of the running fixture, so the code under test meets a machine that the test has scripted. The
 * fixture's constructor publishes itself through one global pointer, which the platform functions
 * and the fakes read. Calls on the renderer's side are appended to one string in the order they
 * happen. Open keys and loaded libraries are counted, and the fixture's destructor expects both
 * counts back at zero.
 */
#include "link/FakeSystem.h"

#include "api/orvScene_api_file.h"
#include "link/Log.h"
#include "platform/Clock.h"
#include "platform/Library.h"
#include "platform/Process.h"
#include "renderer/PrivateRegistry.h"

using namespace platform;

namespace {

FakeSystem* fake = nullptr;

// The separator is left out before the first entry, so "id" and then "list" give "id list" and a
// test can compare the whole string.
void Saw(const std::string& call)
{
    fake->calls += (fake->calls.empty() ? "" : " ") + call;
}

struct FakeKey : RegistryKey {
    explicit FakeKey(const FakeSystem::Key& values) : values(values) { ++fake->openKeys; }
    ~FakeKey() override { --fake->openKeys; }

    std::optional<RegistryValueInfo> Query(const WideString&) const override { return std::nullopt; }
    std::optional<RegistryValue> Read(const WideString& name, size_t bufferSize) const override
    {
        const auto found = values.find(ToUtf8(name));
        // A value exactly as large as the buffer still fits; a larger one looks the same as a
        // missing one.
        if (found == values.end() || found->second.bytes.size() > bufferSize)
            return std::nullopt;
        return found->second;
    }

    // Refers into the fixture's map, so clearing keys while a key is open would leave this
    // dangling.
    const FakeSystem::Key& values;
};

struct FakeApi : orvScene_api_file {
    FakeApi() : orvScene_api_file(nullptr, true) {}

    void set_id(uint32_t id) override { Saw(id == 0xffffffff ? "id" : "wrong-id"); }
    bool connect(const char* host, int32_t port, int32_t attempts) override
    {
        EXPECT_STREQ(host, "127.0.0.1");
        // The same text is logged and looked up, so a test can have port 80 refuse "80x1" and
        // still take "80x5".
        const std::string call = std::to_string(port) + "x" + std::to_string(attempts);
        Saw(call);
        return fake->accepted.contains(call);
    }
    bool disconnect() override
    {
        Saw("disconnect");
        return false;
    }
};

struct FakeLink : orv::LiveLinkInterface, orv::QueryApi {
    // The link has to be destroyed while its library is still loaded.
    ~FakeLink() override { EXPECT_EQ(fake->loadedLibraries, 1); }

    orvScene_api* scene_api() override { return fake->hasSceneApi ? &api : nullptr; }
    QueryApi* query_api() override { return fake->hasQueryApi ? this : nullptr; }

    const char* running_list() override
    {
        Saw("list");
        // The copy keeps the returned pointer valid until the next call. The script must hold at
        // least one entry here.
        list = fake->lists.front();
        if (fake->lists.size() > 1)
            fake->lists.erase(fake->lists.begin());
        return list ? list->c_str() : nullptr;
    }
    void reserved_1() override { ADD_FAILURE(); }
    // A null answer needs no release, so the expected calls show none after it.
    bool needs_release() override { return list.has_value(); }
    void release() override { Saw("release"); }

    FakeApi api;
    std::optional<std::string> list;
};

orv::LiveLinkInterface* Initialize()
{
    return fake->hasInterface ? new FakeLink : nullptr;
}

struct FakeLibrary : Library {
    FakeLibrary() { ++fake->loadedLibraries; }
    ~FakeLibrary() override { --fake->loadedLibraries; }

    const void* Handle() const override { return reinterpret_cast<const void*>(0xabc0); }
    Procedure* FindProcedure(const char* name) const override
    {
        EXPECT_STREQ(name, "zephrel_live_initialize");
        return fake->hasEntryPoint ? reinterpret_cast<Procedure*>(Initialize) : nullptr;
    }
};

} // namespace

std::unique_ptr<RegistryKey> platform::OpenRegistryKey(RegistryRoot root, const WideString& path)
{
    const auto found = fake->keys.find({root, ToUtf8(path)});
    return found == fake->keys.end() ? nullptr : std::make_unique<FakeKey>(found->second);
}

std::unique_ptr<Library> platform::OpenLibrary(const WideString& path)
{
    // Recorded before the lookup, so that failed attempts are listed too.
    fake->triedFiles.push_back(ToUtf8(path));
    return fake->libraryFiles.contains(ToUtf8(path)) ? std::make_unique<FakeLibrary>() : nullptr;
}

bool platform::StartProcess(const WideString& path)
{
    EXPECT_EQ(ToUtf8(path), fake->scratch.Utf8("renderer"));
    Saw("launch");
    fake->accepted.merge(fake->acceptedAfterLaunch);
    return fake->launches;
}

void platform::SleepMilliseconds(uint32_t duration)
{
    Saw(duration == 1000 ? "wait" : "wrong-wait");
}

uint32_t platform::TickCount()
{
    return fake->ticks;
}

std::optional<std::string> platform::LocalTimeText()
{
    return fake->timeOfDay;
}

FakeSystem::FakeSystem()
{
    fake = this;
    // Install registers this file as the executable, so it has to exist.
    scratch.Write("renderer", "");
}

FakeSystem::~FakeSystem()
{
    EXPECT_EQ(openKeys, 0);
    EXPECT_EQ(loadedLibraries, 0);
    // Members are destroyed after this body, so the log is closed before the scratch folder goes.
    CloseLog();
}

RegistryValue FakeSystem::Text(const std::string& text)
{
    return standin::RegistryText(FromUtf8(text));
}

RegistryValue FakeSystem::Dword(int32_t number)
{
    return {RegistryType::Dword, {reinterpret_cast<const char*>(&number), sizeof number}};
}

std::string FakeSystem::Instance(const std::string& major, const std::string& port)
{
    return "<zephrel_instance><version_major>" + major + "</version_major><livelink_port>" + port +
           "</livelink_port>";
}

FakeSystem::Key& FakeSystem::Install(RegistryRoot root, int version)
{
    // Creates the parent key if it is missing. The assignment after it replaces the whole version
    // key, so ports set by an earlier call are gone.
    Prefix(root);
    return keys[{root, "SOFTWARE\\Orvane\\Zephrel " + std::to_string(version)}] = {
               {"BinName", Text(scratch.Utf8("renderer"))},
               {"BinFolder", Text((root == User ? "user" : "machine") + std::to_string(version))},
               {"ResourceFolder", Text(scratch.Utf8("."))}};
}

void FakeSystem::CloseLog()
{
    if (std::FILE* file = std::exchange(orv::Output2FILE::handle, nullptr))
        std::fclose(file);
}

std::string FakeSystem::LogText()
{
    std::string text = scratch.Read("sceneapi.log");
    std::erase(text, '\r');
    return text;
}
