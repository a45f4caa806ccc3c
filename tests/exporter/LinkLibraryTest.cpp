// Real link libraries, through the system's loader, in the plug-in.
#include "common/ScopeGuard.h"
#include "exporter/Session.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {

struct LinkLibrary : testing::Test {
    // A test starts without a link library, so it renders only with what it puts there itself. The
    // removal has to follow CopyBinaries, which would put the library back: Session::Send calls it
    // for just that when the file is missing.
    LinkLibrary()
    {
        session.StartPlugin();
        session.renderer.CopyBinaries();
        fs::remove(binaries / name);
    }

    static void Put(const std::string& built, const fs::path& place)
    {
        fs::copy_file(fs::path(LINK_LIBRARIES) / built, place, fs::copy_options::overwrite_existing);
    }

    // With the current folder where a host has it: at the open scene.
    bool Renders()
    {
        // The guard takes the old folder when it is made, before the change below, and restores it
        // on every way out, so later tests don't inherit the scene folder.
        const ScopeGuard back([before = fs::current_path()] { fs::current_path(before); });
        fs::current_path(sceneFolder);
        session.host.Pick(WIDE("Render"));
        // Emptying the list lets a second call in the same test judge its own messages alone.
        const auto messages = std::exchange(session.messages, {});
        if (!messages.empty()) {
            EXPECT_THAT(messages, testing::ElementsAre(NoRenderer));
        }
        return messages.empty();
    }

    Session session;
    const fs::path sceneFolder = session.scratch.Path("");
    const fs::path binaries = session.renderer.folder.Binaries();
    const std::string name = "orvzephrellive6_64.so";
};

} // namespace

TEST_F(LinkLibrary, OneBesideTheSceneNeverRuns)
{
    // The / binds before +=, which appends without a separator, so the two copies are named
    // orvzephrellive6_32.so and orvzephrellive6_64.so.
    for (const char* ending : {"32.so", "64.so"})
        Put("sound.so", sceneFolder / "orvzephrellive6_" += ending);
    EXPECT_FALSE(Renders());
    session.scratch.Write("zephrel/bin/" + name, "no library");
    EXPECT_FALSE(Renders());
}

TEST_F(LinkLibrary, ItsDependenciesComeFromItsOwnFolderAndNotFromTheScenes)
{
    Put("needs_dependency.so", binaries / name);
    Put("dependency.dll", sceneFolder / "dependency.dll");
    EXPECT_FALSE(Renders());
    // Moved, not copied: the dependency is then gone from the scene folder, and the success can
    // come only from the library's own folder.
    fs::rename(sceneFolder / "dependency.dll", binaries / "dependency.dll");
    EXPECT_TRUE(Renders());
}

TEST_F(LinkLibrary, ItsFolderMayBeSpeltInAnyWayButARelativeOne)
{
    Put("needs_dependency.so", binaries / name);
    Put("dependency.dll", binaries / "dependency.dll");
    WideString slashes = platform::PathText(binaries);
    std::ranges::replace(slashes, '\\', '/');
    const std::pair<WideString, bool> cases[] = {{slashes, true},
                                                 {slashes + WIDE("/"), true},
                                                 {platform::PathText(binaries) + WIDE("\\"), true},
                                                 {WIDE("zephrel\\bin"), false}};
    for (const auto& [folder, renders] : cases) {
        // The plug-in isn't restarted between cases. The relative folder comes last and must fail
        // after three successes, so a folder remembered from an earlier pick would show up here.
        session.renderer.registry.Set(platform::RegistryRoot::LocalMachine,
                                      WIDE("SOFTWARE\\Orvane\\Zephrel 7"), WIDE("BinFolder"),
                                      standin::RegistryText(folder));
        EXPECT_EQ(Renders(), renders) << platform::ToUtf8(folder);
    }
}

TEST_F(LinkLibrary, OneThatThrowsIsReportedAndUnloadedAndCostsNoChanges)
{
    for (const char* library : {"initialize_throws.so", "disconnect_throws.so"}) {
        SCOPED_TRACE(library);
        // fs::remove throws when it fails, and Windows refuses to delete a loaded library, so this
        // also requires the one before to be unloaded.
        fs::remove(binaries / name);
        Put(library, binaries / name);
        // The change is made before the failing attempt. The Update below must still send the
        // node, which shows that a failed render doesn't mark it as sent.
        session.host.Touch(*session.scene->FindNode(WIDE("Buoy")));
        EXPECT_FALSE(Renders());

        session.renderer.CopyBinaries();
        EXPECT_THAT(session.Send(WIDE("Update")), testing::HasSubstr("object \"Buoy\""));
    }
}
