// The link with real processes, libraries and sockets.
#include "link/LightLinkFactory.h"
#include "link/Log.h"
#include "model/TriangleObject.h"
#include "renderer/Installation.h"
#include "support/SceneText.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

#include <regex>

using namespace orv;

namespace {

// Large enough to travel in several pieces.
void WriteScene(orvSceneapi_oo& oo)
{
    // A lone 0xE9 byte is not valid UTF-8.
    TriangleObject mesh("m\xe9sh");
    for (int i = 0; i < 100'000; ++i) {
        mesh.add_vertex(static_cast<float>(i), 10, 0.5f);
        // In little-endian order these indices hold the bytes 0D 0A and 1A, which text mode on
        // Windows would alter or take for the end of the file.
        mesh.add_triangle(i, 0x0a0d, 0x1a);
    }
    oo.begin_group("object");
    oo.begin_group("node");
    oo.write(mesh);
    oo.end_group();
    oo.end_group();
    oo.error("behind the last group");
}

void SendScene()
{
    LightLinkFactory provider;
    // Declared after the provider, so it is destroyed first, while the connection still exists.
    orvSceneapi_oo oo(provider);
    WriteScene(oo);
}

class LiveLink : public testing::Test {
protected:
    ~LiveLink() override
    {
        // The handle is global and would otherwise stay open into the next test, and past the
        // removal of this one's folder.
        if (std::FILE* log = std::exchange(Output2FILE::handle, nullptr))
            std::fclose(log);
    }

    const Scratch scratch;
};

} // namespace

TEST_F(LiveLink, LaunchesARendererOnceAndSendsWhatAFileWouldHold)
{
    const standin::Installation renderer(scratch.Path("hö me"));
    renderer.CopyBinaries();
    SendScene();
    SendScene();

    const std::string expected = Banner + LayerText(WriteScene);
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of scene.
    EXPECT_TRUE(scratch.Read("hö me/zephrel/received/0001.qvr") == expected);
    EXPECT_TRUE(scratch.Read("hö me/zephrel/received/0002.qvr") == expected);
    // The second scene went to the renderer that the first one had launched.
    EXPECT_EQ(renderer.folder.RunningRenderers().size(), 1u);
    EXPECT_TRUE(std::regex_search(
        scratch.Read("hö me/zephrel/sceneapi.log"),
        std::regex(
            R"(\nLightLinkFactory.cpp:\d+ - \d\d:\d\d:\d\d\.\d{3} DEBUG:  running_zephrel_list: <zephrel_instance>)")));

    renderer.StopRenderers();
    EXPECT_TRUE(renderer.folder.RunningRenderers().empty());
}

TEST_F(LiveLink, InstallationsDoNotSeeEachOthersRenderers)
{
    const standin::Installation first(scratch.Path("first"));
    first.CopyBinaries();
    SendScene();

    // The first renderer has not been stopped, so a link that mistook it for the second one's
    // would leave a file 0002 there.
    const standin::Installation second(scratch.Path("second"));
    second.CopyBinaries();
    SendScene();

    EXPECT_FALSE(scratch.Has("first/zephrel/received/0002.qvr"));
    EXPECT_TRUE(scratch.Has("second/zephrel/received/0001.qvr"));
}
