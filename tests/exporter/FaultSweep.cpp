/*
 * Repeats whole actions on the example scene while a call into the host throws, the user cancels
 * or the renderer dies, and checks that nothing lasting is damaged. The fixture starts the plugin
 * and keeps one correct export. Each round of a sweep then disturbs one Run and lets
 * ExpectRecovery export again without a fault and compare. The tests after the sweeps stage single
 * faults whose effects need a closer look.
 */
#include "exporter/FaultSweep.h"

#include "support/CommaLocale.h"

using testing::AllOf;
using testing::Each;
using testing::Field;

namespace {

// Whether every block that the text opens is closed.
bool IsWhole(const std::string& text)
{
    // Binary blocks are skipped, since their bytes could look like braces. Such a block has an
    // eight-byte head, with the count in its last four bytes, and then four bytes for each value.
    // For a count of 3 that makes 20 bytes: 19 are added here and one by the loop.
    int depth = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (uint32_t count = 0; text.compare(i, 3, "\1\2\3") == 0) {
            std::memcpy(&count, &text.at(i + 4), sizeof count);
            i += 7 + 4 * size_t{count};
        } else {
            depth += (text.compare(i, 2, "{\n") == 0) - (text.compare(i, 2, "\n}") == 0);
        }
    }
    // The ending is checked as well because an empty text also has depth 0.
    return depth == 0 && text.ends_with("\n}\n");
}

// Counts the calls, and fails the one with that number.
auto FailingAt(size_t failing)
{
    return [failing, calls = size_t{0}](const std::string&) mutable {
        // The count starts at 0 and goes on after the throw, so exactly one call fails and the
        // cleanup that follows can use the host.
        if (calls++ != failing)
            return;
        // Even numbers throw a standard exception and odd ones a plain int, so handlers for both
        // kinds are needed.
        if (failing % 2 == 0)
            throw std::runtime_error("the host failed");
        throw 42;
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Each, FaultSweep, testing::Values("Export", "Layers", "Animation", "Render"),
                         [](const auto& info) { return info.param; });

// nodeCount is read from session, which works because session is declared before it.
FaultSweep::FaultSweep() : nodeCount(session.scene->nodes.size())
{
    // The settings are written before the plugin starts. "Layers" performs the same action as
    // "Export" and differs just in this switch.
    session.WriteSettings("[Curves]\nGeneralCurves=1\n[General]\nLayers=" +
                          std::to_string(GetParam() == "Layers"));
    session.StartPlugin();
    correctExport = session.Export();
}

std::vector<std::string> FaultSweep::Run()
{
    if (GetParam() == "Render")
        return {session.Send(WIDE("Render"))};
    if (GetParam() != "Animation")
        return {session.Export()};

    session.ExportAnimation();
    // The next export is compared with correctExport, so it must not depend on the time at which
    // the animation stopped.
    session.scene->time = 0;
    std::vector<std::string> frames;
    for (const char* name : {"shot0000.qvr", "shot0001.qvr", "shot0002.qvr"}) {
        if (session.scratch.Has(name))
            frames.push_back(session.scratch.Read(name));
        // A frame left here would be taken for the result of the next run, even if that run was
        // cut short before writing it.
        remove(session.scratch.Path(name));
    }
    return frames;
}

void FaultSweep::ExpectRecovery(size_t expectedMessages)
{
    EXPECT_TRUE(CommaLocale::InForce());
    EXPECT_EQ(session.scene->nodes.size(), nodeCount);
    // Comparing inside EXPECT_TRUE keeps two whole scene texts out of the failure report. This
    // export comes before the messages are checked, so an error it raises counts too.
    EXPECT_TRUE(session.Export() == correctExport);
    EXPECT_THAT(session.messages,
                AllOf(testing::SizeIs(expectedMessages), Each(Field(&standin::Message::isError, true)),
                      Each(Field(&standin::Message::caption, "Error"))));
    session.messages.clear();
}

TEST_P(FaultSweep, AnyCallIntoTheHostMayThrow)
{
    const CommaLocale locale;
    // This undisturbed run lists the calls, and its index n is the call to fail in a later run.
    // The minimum below keeps the sweep from passing on an almost empty list.
    const Calls calls = CallsDuring([&] { Run(); });
    ASSERT_GT(calls.size(), 500u);
    for (size_t n = 0; n < calls.size() && !HasFailure(); n += FAULT_STRIDE) {
        SCOPED_TRACE("call " + std::to_string(n) + ", " + calls[n]);
        Observing(FailingAt(n), [&] { Run(); });
        ExpectRecovery(1);
    }
}

TEST_P(FaultSweep, CancelMayComeAtAnyStep)
{
    const CommaLocale locale;
    const auto steps = static_cast<int>(CallsDuring([&] { Run(); }, {"ProgressUpdate"}).size());
    ASSERT_GT(steps, 10);
    for (int n = 0; n <= steps && !HasFailure(); ++n) {
        SCOPED_TRACE(n);
        session.host.CancelAfter(n);
        // A cancelled run may deliver nothing, but what it does deliver has to be complete.
        EXPECT_THAT(Run(), Each(testing::Truly(IsWhole)));
        ExpectRecovery(0);
    }
}

TEST(Faults, AnImageThatAnExceptionCutShortIsRenderedByTheNextExport)
{
    for (const std::string step : {"Create", "RenderBitmap", "OpenOutput", "Write", "Close", "DeleteThis"}) {
        Session session;
        session.StartPlugin();
        Observing(
            [&](const std::string& call) {
                // Calls carry arguments, hence the comparison of beginnings.
                if (call.starts_with(step))
                    throw std::bad_alloc();
            },
            [&] { session.Export(); });
        // Nothing fails this time, so the single message expected below stems from the first
        // export.
        session.Export();
        EXPECT_THAT(session.messages,
                    testing::ElementsAre(
                        Field(&standin::Message::text, testing::ContainsRegex("out.qvr.*out of memory"))));
        EXPECT_TRUE(session.scratch.Has("zephrel/textures/Deck_diffuse.png")) << step;
    }
}

TEST(Faults, AllFailuresOfAnActionShareItsOneBox)
{
    Session session;
    session.StartPlugin();
    // A directory of that name keeps the script file from being written, which adds a failure that
    // isn't thrown by the host.
    create_directory(session.scratch.Path("shot.py"));
    Observing(
        [](const std::string& call) {
            if (call.starts_with("SetTime") || call == "ProgressEnd")
                throw std::runtime_error(call);
        },
        [&] { session.ExportAnimation(); });
    EXPECT_THAT(session.messages,
                testing::ElementsAre(
                    Field(&standin::Message::text, testing::ContainsRegex("shot.py.*SetTime.*ProgressEnd"))));
}

TEST(Faults, ARendererThatDiesInMidSceneIsReportedAndLaunchedAgain)
{
    Session session;
    session.StartPlugin();
    const std::string whole = session.Send(WIDE("Render"));
    // The touch gives the next update something to send.
    session.host.Touch(*session.scene->FindNode(WIDE("Buoy")));
    Observing(
        [&](const std::string& call) {
            // The renderer stops while the update is still reading the scene, so the change to
            // Buoy is already under way but not delivered.
            if (call == "EvalWorldState Shore 0")
                session.renderer.StopRenderers();
        },
        [&] { session.Send(WIDE("Update")); });

    // Buoy must be sent again, or its change would be lost with the renderer that died.
    EXPECT_THAT(session.Send(WIDE("Update")), testing::HasSubstr("object \"Buoy\""));
    EXPECT_TRUE(IsWhole(whole) && session.Send(WIDE("Render")) == whole);
    EXPECT_THAT(session.messages, testing::ElementsAre(NoRenderer));
}
