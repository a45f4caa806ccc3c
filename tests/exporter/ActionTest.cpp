/*
 * Runs the plug-in's actions in a test host and judges them by the calls that the host records and
 * by the scene text that comes out. A Session is built from a scene in JSON; the tests call
 * StartPlugin before an action, and again after WriteSettings. CallsDuring collects the recorded
 * calls, filtered where a list is given, and Observing hands each call to a function while the
 * export runs, so a test can count calls or cancel in the middle.
 */
#include "exporter/Session.h"

#include <regex>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Events = INodeEventCallback;

namespace {

// Scene JSON with count nodes below the root, N0, N1 and so on, which share one triangle text.
std::string Siblings(int count)
{
    std::string nodes;
    for (int i = 0; i < count; ++i)
        nodes +=
            (i ? "," : "") + (R"({"name": "N)" + std::to_string(i) + R"(", "object": )" + TriangleJson + "}");
    return R"({"nodes": [)" + nodes + "]}";
}

std::vector<int> Percentages(const std::function<void()>& action)
{
    std::vector<int> percentages;
    // A call such as ProgressUpdate 25 0 N0 is cut at its first space; stoi skips that space,
    // reads 25 and stops at the next.
    for (const std::string& call : CallsDuring(action, {"ProgressUpdate"}))
        percentages.push_back(std::stoi(call.substr(call.find(' '))));
    return percentages;
}

} // namespace

TEST(Actions, ExportAsksForAFileAndThenShowsItsProgress)
{
    Session session(Siblings(3));
    session.StartPlugin();
    const std::string dialog = "ShowSaveDialog Qvr Export Zephrel Qvr(*.qvr) *.qvr";
    // No filter here: a dialog left without a file must lead to no other call of the host.
    EXPECT_THAT(CallsDuring([&] { session.host.Pick(WIDE("Export")); }), ElementsAre("GetMAXHWnd", dialog));
    // The scene root counts as a step beside the three nodes, so each step is 25 percent.
    EXPECT_THAT(CallsDuring([&] { session.Export(); }, {"Show", "Progress", "SetTime"}),
                ElementsAre(dialog, "ProgressStart Export QVR File. 1 0", "ProgressUpdate 25 0 Scene Root",
                            "ProgressUpdate 50 0 N0", "ProgressUpdate 75 0 N1", "ProgressUpdate 100 0 N2",
                            "ProgressEnd"));
}

TEST(Actions, ProgressRunsOnceOverAllFramesDespiteTheHairNodes)
{
    Session session(R"({"range": [0, 160], "nodes": [{"name": "Fur", "hair": {"splines": []}}]})");
    session.StartPlugin();
    // Two frames of root and Fur make 4 steps. The repeated 50 and 100 are no steps of their own,
    // and the second frame goes on from 50 instead of starting again.
    EXPECT_THAT(Percentages([&] { session.ExportAnimation(); }), ElementsAre(25, 50, 50, 75, 100, 100));
    EXPECT_THAT(CallsDuring([&] { session.ExportAnimation(); }, {"SetTime"}),
                ElementsAre("SetTime 0 1", "SetTime 160 1"));

    session.WriteSettings("[General]\nLayers=1\n");
    session.StartPlugin();
    // With layers the root is not a step, which leaves Fur as the whole.
    EXPECT_THAT(Percentages([&] { session.Export(); }), ElementsAre(100, 100));
}

TEST(Actions, ProgressCountsTheNodesOfEveryDepthAndLayer)
{
    Session session(R"({"layers": ["One", "Two"], "nodes": [
        {"name": "A", "children": [{"name": "B", "children": [{"name": "C", "layer": "Two"}]}]}]})");
    session.StartPlugin();
    EXPECT_THAT(Percentages([&] { session.Export(); }), ElementsAre(25, 50, 75, 100));

    session.WriteSettings("[General]\nLayers=1\n");
    session.StartPlugin();
    // Three nodes and no root step: 100 / 3 and 200 / 3 are cut to 33 and 66.
    EXPECT_THAT(Percentages([&] { session.Export(); }), ElementsAre(33, 66, 100));
}

TEST(Actions, ACancelKeepsTheFramesOfADeformationThatAreAlreadySampled)
{
    // Frames lie 160 ticks apart, so the range has four, at 0, 160, 320 and 480.
    Session session(R"({"range": [0, 480], "nodes": [{"name": "D", "object": {"keys": [[0, )" + TriangleJson +
                    "], [160, " + TriangleJson + "]]}}]}");
    session.StartPlugin();
    const auto cancelInSecondFrame = [&](const std::string& call) {
        // A cancel while the frame at 160 is evaluated still lets that frame finish, hence
        // orv_deform_1 in the text but no orv_deform_2.
        if (call == "EvalWorldState D 160")
            session.host.CancelAfter(0);
    };
    std::string scene;
    Observing(cancelInSecondFrame, [&] { scene = session.Export(); });
    EXPECT_THAT(scene,
                AllOf(HasSubstr("orv_deform_0"), HasSubstr("orv_deform_1"), Not(HasSubstr("orv_deform_2"))));
}

TEST(Actions, TheHostIsAskedNoMoreForEachOfManyNodesThanOfFew)
{
    const auto callsFor = [](int nodes) {
        Session session(Siblings(nodes));
        session.StartPlugin();
        int calls = 0;
        Observing([&](const std::string&) { ++calls; }, [&] { session.Export(); });
        return calls;
    };
    const int fixed = callsFor(1);
    // Calls must grow in a straight line: 10 extra nodes cost callsFor(11) - fixed, so 40,000
    // extra nodes cost 4000 times that. Host calls that ran through all nodes for each node would
    // break the equality.
    EXPECT_EQ(callsFor(40'001) - fixed, 4000 * (callsFor(11) - fixed));
}

TEST(Actions, UpdateSendsTheNodesOfSixteenEvents)
{
    // Order matters: the first 16 must mark their node for Update, and the loop at the end tells
    // them from the rest by index.
    const standin::Host::NodeEvent events[] = {
        &Events::OnAdded, &Events::OnDeleted, &Events::OnLinkChanged, &Events::OnLayerChanged,
        &Events::OnGroupChanged, &Events::OnOtherHierarchyEvent, &Events::OnModelStructured,
        &Events::OnGeometryChanged, &Events::OnTopologyChanged, &Events::OnMappingChanged,
        &Events::OnOtherModelEvent, &Events::OnMaterialStructured, &Events::OnOtherMaterialEvent,
        &Events::OnControllerStructured, &Events::OnOtherControllerEvent, &Events::OnHideChanged,
        // These change nothing that Update sends.
        &Events::OnExtensionChannelChanged, &Events::OnNameChanged, &Events::OnWireColorChanged,
        &Events::OnRenderPropertiesChanged, &Events::OnDisplayPropertiesChanged,
        &Events::OnUserPropertiesChanged, &Events::OnOtherPropertyEvent, &Events::OnSubobjectSelectionChanged,
        &Events::OnSelectionChanged, &Events::OnFreezeChanged, &Events::OnOtherDisplayEvent};
    // One node per event, so that a node in the text points to the event that put it there.
    Session session(Siblings(std::ssize(events)));
    session.StartPlugin();
    for (size_t i = 0; i < std::size(events); ++i)
        session.host.SendNodeEvent(events[i], {nullptr, session.scene->Root().children[i]});
    session.host.Pick(WIDE("Export")); // cancelled in the dialog, so the changes stay

    const std::string scene = session.Send(WIDE("Update"));
    // The closing quote in the search keeps N1 from matching N10.
    for (size_t i = 0; i < std::size(events); ++i)
        EXPECT_EQ(scene.find("object \"N" + std::to_string(i) + '"') != std::string::npos, i < 16) << i;
}

TEST(Actions, TheHairScriptsKeepTheirTextAndRunOnlyWithTheirSwitchOn)
{
    Session session("{}");
    session.StartPlugin();
    Calls scripts = CallsDuring([&] { session.Export(); }, {"RunScript"});
    // Drops the call's name and numbers and turns each line break with its indent into a bar, so
    // the comparison ignores the depth of indentation.
    for (std::string& script : scripts)
        script = std::regex_replace(script.substr(std::strlen("RunScript 0 1 ")), std::regex("\n *"), "|");

    const std::string hair = " = OBJ.modifiers[#Hair_and_Fur].";
    EXPECT_THAT(
        scripts,
        ElementsAre(
            "zephrel_hair_and_fur_data = attributes zephrel_hair_and_fur_data|(|parameters data|(|"
            "zephrel_start_radius type:#float default:1|zephrel_end_radius type:#float default:1|"
            "zephrel_delete type:#boolean default:True|zephrel_root_color type:#color|zephrel_tip_color "
            "type:#color|"
            "zephrel_hue type:#float default:10|zephrel_value type:#float default:50|)|)|"
            "for OBJ in Geometry where OBJ.modifiers[#Hair_and_Fur]!=undefined do|(|if OBJ != undefined do|(|"
            "root" +
                hair + "HairRootThickness|tip" + hair +
                "HairTipThickness|name = OBJ.name|"
                "tc" +
                hair + "MaterialTipColor|rc" + hair + "MaterialRootColor|hv" + hair +
                "MaterialHueVariation|"
                "vv" +
                hair + "MaterialValueVariation|obj" + hair +
                "ConvertHairsToSplines instance:OBJ|obj.name = name|"
                "custAttributes.add obj zephrel_hair_and_fur_data|obj.zephrel_start_radius = root|"
                "obj.zephrel_end_radius = tip|obj.zephrel_root_color = rc|obj.zephrel_tip_color = "
                "tc|obj.zephrel_hue = hv|"
                "obj.zephrel_value = vv|)|)|",
            "for OBJ in Shapes where isProperty OBJ.baseObject #zephrel_delete == true do "
            "( if OBJ != undefined do delete OBJ )"));

    session.WriteSettings("[Curves]\nHairAndFur=0\n");
    session.StartPlugin();
    EXPECT_THAT(CallsDuring([&] { session.Export(); }, {"RunScript"}), ElementsAre());
}
