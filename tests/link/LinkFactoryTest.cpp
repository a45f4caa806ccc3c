/*
 * Runs LightLinkFactory against the scripted machine and compares the complete string of calls it
 * causes, so an extra, missing or misplaced step fails a test. Each story sets up the registry,
 * the answers to the list request and the accepted ports, then asks the factory for its api and
 * checks the resulting error text. Together they fix the order of the search: running list,
 * registered ports, launch, then polling for the new renderer.
 */
#include "link/FakeSystem.h"
#include "link/LightLinkFactory.h"

using namespace orv;
using LinkFactory = FakeSystem;

namespace {

const std::string NoApi = "Could not get a linked api";
const std::string Rejected = "Connection failed, presumed rejected by Zephrel";
const std::string NotConnected = "could not initialize and connect to Zephrel";

// The exception's text, or nothing when the provider connects.
std::string Failure(LightLinkFactory& provider)
{
    try {
        EXPECT_NE(provider.api(), nullptr);
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

// The provider is destroyed before this returns, so its disconnect is already in the calls when
// the caller looks.
std::string Failure()
{
    LightLinkFactory provider;
    return Failure(provider);
}

} // namespace

TEST_F(LinkFactory, TriesListThenRegistryThenLaunch)
{
    // With version 7 installed, the port of version 6 is ignored. Of the other two, 9 is tried and
    // 4 is not, even when only 4 would accept.
    const std::string two = Instance("7", "4") + Instance("8", "9") + Instance("6", "12");
    // After a launch the list is asked for at most twenty times, one second apart.
    std::string twentyWaits;
    for (int i = 0; i < 20; ++i)
        twentyWaits += " wait list";

    const struct {
        std::vector<std::optional<std::string>> lists; // empty: no query api
        int registeredPorts;
        bool launches;
        // Before a launch a port gets one attempt. After it, a port from the list gets five, while
        // registered ports get one and then five, and only if the max port is registered too. A
        // listed port of 0 counts as no answer.
        std::string accepted, calls, failure;
    } cases[] = {
        {{two}, 2, true, "9x1", "list 9x1 release", ""},
        {{two}, 2, true, "4x1", "list 9x1", Rejected},
        {{""}, 1, true, "80x1", "list 80x1 release", ""},
        {{"", {}, "", two}, 0, true, "4x5", "list launch wait list wait list wait list 4x5 release", ""},
        {{"", two}, 2, true, "", "list 80x1 launch wait list 4x5 release", NotConnected},
        {{std::nullopt}, 2, true, "80x5", "list 80x1 launch" + twentyWaits + " 80x1 80x5", ""},
        {{std::nullopt}, 1, true, "80x5", "list 80x1 launch" + twentyWaits, NotConnected},
        {{"", Instance("7", "0")}, 2, true, "80x5", "list 80x1 launch wait list 80x1 80x5 release", ""},
        {{}, 2, true, "80x5", "80x1 launch 80x1 80x5", ""},
        {{""}, 2, false, "80x5", "list 80x1 launch release", NotConnected}};
    for (const auto& story : cases) {
        // Installing again drops the ports of the previous story.
        Key& key = Install(Machine, 7);
        if (story.registeredPorts >= 1)
            key["LiveLinkPort"] = Dword(80);
        if (story.registeredPorts == 2)
            key["LiveLinkMaxPort"] = Dword(89);
        lists = story.lists;
        // The fake cannot answer from an empty script, so the query api is withheld instead.
        hasQueryApi = !lists.empty();
        launches = story.launches;
        // An empty text matches no connection, so everything is refused.
        accepted = {story.accepted};
        calls.clear();

        EXPECT_EQ(Failure(), story.failure) << story.calls;
        EXPECT_EQ(calls, "id " + story.calls + " disconnect");
        EXPECT_EQ(loadedLibraries, 0);
    }
    EXPECT_THAT(LogText(), testing::HasSubstr(" DEBUG:  running_zephrel_list: " + two + "\n"));
}

TEST_F(LinkFactory, OneAttemptIsEnoughWhenTheLaunchedRendererTakesIt)
{
    Key& key = Install(Machine, 7);
    // The port refuses until the launch adds it to the accepted ones, so "80x1" shows up twice and
    // "80x5" is not needed.
    key["LiveLinkPort"] = key["LiveLinkMaxPort"] = Dword(80);
    hasQueryApi = false;
    acceptedAfterLaunch = {"80x1"};
    EXPECT_EQ(Failure(), "");
    EXPECT_EQ(calls, "id 80x1 launch 80x1 disconnect");
}

TEST_F(LinkFactory, TakesThePortFromVersionFiveTheLibraryFromSixAndLaunchesFromSevenAllUpToTwenty)
{
    // The active version wins where it is acceptable. Each version's port is its number.
    const struct {
        int active, other;
        // With 5 active and 6 beside it, the port is that of 5 but the library comes from 6, and
        // nothing is launched. Version 5 alone yields no library, even though its folder holds a
        // file.
        std::string calls;
    } cases[] = {{5, 5, ""},
                 {4, 6, "id list 6x1 disconnect"},
                 {5, 6, "id list 5x1 disconnect"},
                 {7, 7, "id list 7x1 launch disconnect"},
                 {21, 20, "id list 20x1 launch disconnect"},
                 {21, 21, ""}};
    // A failed launch ends the search at once, which keeps the polling out of the expected calls.
    launches = false;
    for (const auto& story : cases) {
        keys.clear();
        for (const int version : {story.active, story.other}) {
            Install(Machine, version)["LiveLinkPort"] = Dword(version);
            libraryFiles.insert("machine" + std::to_string(version) + "\\orvzephrellive6_64.so");
        }
        libraryFiles.insert("machine5\\orvzephrellive64.so");
        Prefix(Machine)["ZephrelVersion"] = Text("Zephrel " + std::to_string(story.active));
        EXPECT_EQ(Failure(), story.calls.empty() ? NoApi : NotConnected) << story.active;
        EXPECT_EQ(std::exchange(calls, ""), story.calls);
    }
}

TEST_F(LinkFactory, StartsOverAfterAFailureAndReturnsToItsLastPort)
{
    Install(Machine, 7);
    // The last answer offers 9 as well, which would be taken by a provider that had not connected
    // to 4 before.
    lists = {Instance("7", "4"), Instance("7", "4"), Instance("7", "4") + Instance("7", "9")};
    LightLinkFactory provider;
    EXPECT_EQ(Failure(provider), Rejected);
    accepted = {"4x1", "9x1"};
    EXPECT_EQ(Failure(provider), "");
    // Already connected, so this adds no calls.
    EXPECT_EQ(Failure(provider), "");
    provider.close();
    EXPECT_EQ(Failure(provider), "");
    // There is no final disconnect because the provider is still alive here.
    EXPECT_EQ(calls, "id list 4x1 disconnect id list 4x1 release disconnect id list 4x1 release");
}

TEST_F(LinkFactory, LooksForTheLibraryOnlyInTheRenderersFolder)
{
    EXPECT_EQ(Failure(), NoApi);
    EXPECT_TRUE(triedFiles.empty());

    Install(Machine, 7);
    libraryFiles.clear();
    EXPECT_EQ(Failure(), NoApi);
    EXPECT_THAT(triedFiles,
                testing::ElementsAre("machine7\\orvzephrellive6_32.so", "machine7\\orvzephrellive6_64.so"));
}

TEST_F(LinkFactory, OnlyALibraryThatWithholdsItsApiStaysLoaded)
{
    Install(Machine, 7);
    // The scene api has to come last: its library stays loaded, and a later round would not open
    // one again.
    for (bool* part : {&hasEntryPoint, &hasInterface, &hasSceneApi}) {
        *part = false;
        EXPECT_EQ(Failure(), NoApi);
        EXPECT_EQ(loadedLibraries, part == &hasSceneApi ? 1 : 0);
        *part = true;
    }

    triedFiles.clear();
    // The library left over from the loop is used without opening a file, and is unloaded with
    // this provider.
    EXPECT_EQ(Failure(), NotConnected);
    EXPECT_TRUE(triedFiles.empty());
}
