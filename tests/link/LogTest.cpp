/*
 * Checks the text, the file and the failure behaviour of the link's log. The log goes to the
 * resource folder of the installed version, which the fixture points at the scratch folder, so
 * every test installs one first. Time and ticks are scripted, which makes whole lines comparable.
 */
#include "link/Log.h"
#include "link/FakeSystem.h"
#include "link/zephrellive_loader.h"

#include <regex>

using LinkLog = FakeSystem;

TEST_F(LinkLog, ALineHoldsItsSourceTimeAndLevel)
{
    Install(Machine, 5);
    LINK_LOG(None) << "never";
    EXPECT_FALSE(scratch.Has("sceneapi.log"));

    // Names the line right below, so the two must stay together.
    const int line = __LINE__ + 1;
    // The percent sign has to come out as it is, not as a format.
    LINK_LOG(Error) << "100%s";
    // The tick count passes its 32-bit limit here, yet the difference is still 3012, of which the
    // line shows the last three digits, 012.
    ticks += 3012; // wraps around
    orv::FILELog().line(orv::LogLevel::Debug4, "a/b\\c.cpp", 86) << "text";
    timeOfDay.reset();
    orv::FILELog().line(orv::LogLevel::Info, "d.cpp", 1);

    EXPECT_EQ(LogText(), "LogTest.cpp:" + std::to_string(line) +
                             " - 14:03:07.000 ERROR:  100%s\n"
                             "c.cpp:86 - 14:03:07.012 DEBUG4:  text\n"
                             "d.cpp:1 - Error in NowTime() INFO:  \n");
}

TEST_F(LinkLog, StartsAfreshAtTwentyMebibytes)
{
    Install(Machine, 7);
    // One byte below 20 * 1024 * 1024 the file is appended to; at that size it is replaced.
    for (const size_t size : {20971519, 20971520}) {
        scratch.Write("sceneapi.log", std::string(size, 'x'));
        LINK_LOG(Info) << "text";
        // Makes the next round open the file anew and see its size.
        CloseLog();
        EXPECT_EQ(file_size(scratch.Path("sceneapi.log")) > size, size == 20971519);
    }
}

TEST_F(LinkLog, EveryMessageTriesAgainToOpenIt)
{
    Install(Machine, 7)["ResourceFolder"] = Text(scratch.Utf8("later"));
    testing::internal::CaptureStderr();
    LINK_LOG(Info) << "lost";
    LINK_LOG(Info) << "lost";
    const std::string complaint = "could not open log file:\nopening log: No such file or directory\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), complaint + complaint);

    create_directory(scratch.Path("later"));
    LINK_LOG(Info) << "kept";
    EXPECT_THAT(scratch.Read("later/sceneapi.log"), testing::HasSubstr("INFO:  kept"));
}

TEST_F(LinkLog, TellsTheStoryOfEachLoad)
{
    Install(Machine, 7);
    orv::orv_get_query_api(6, 20);
    orv::orv_get_query_api(6, 20);
    orv::unload_live_library();
    libraryFiles.clear();
    orv::get_linked_api(6, 20);

    std::string text = std::regex_replace(LogText(), std::regex("zephrellive_loader.cpp:\\d+ - \\S+ "), "");
    // Real addresses vary, but null and the fake handle ABC0 start with twelve zeros and are kept.
    text = std::regex_replace(text, std::regex("\\b(?!0{12})[0-9A-F]{16}"), "ADDRESS");
    EXPECT_EQ(text, R"(DEBUG4:  orv_get_query_api -> zephrel_live_loader: 0000000000000000
DEBUG4:  machine7
DEBUG4:  initialize shared handle: 000000000000ABC0
DEBUG4:  Zephrel live: ADDRESS
DEBUG4:  orv_get_query_api -> zephrel_live_loader: ADDRESS
DEBUG4:  machine7
DEBUG4:  initialize shared handle: 0000000000000000
WARNING:  NO shared handle
)");
}
