/*
 * Runs the plug-in of five host years and checks its exports, the calls it makes on the host while
 * starting and stopping, its menu across the host's reloads, and that the exported scene is the
 * same for each year. HostVersion takes the year as its parameter and gets the in-memory host from
 * Session; StartPlugin has to come before anything that uses an export or a menu. CallsDuring
 * turns a piece of work into a list of call texts, which is compared with a list put together for
 * the year. Behaviour changes at 2018 and again at 2019.
 */
#include "exporter/Session.h"
#include "plugin/Strings.h"

using platform::ToUtf8;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The host's call texts show ids in decimal, so the hexadecimal constants are converted once here.
const std::string Table = std::to_string(0x7bac66b7), MenuContext = std::to_string(0x441c566d);

Calls operator+(Calls first, const Calls& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct HostVersion : testing::TestWithParam<int> {
    // The function type is built from the arguments as passed: an int index looks up Result(int).
    // An argument of another type would call the export with the wrong signature, without a
    // compile error. The plug-in must have been started.
    template <class Result, class... Arguments>
    Result Call(const char* name, Arguments... arguments)
    {
        return session.plugin->Exports().Find<Result(Arguments...)>(name)(arguments...);
    }

    const int year = GetParam();
    Session session;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Each, HostVersion, testing::Values(2013, 2015, 2017, 2018, 2019));

TEST_P(HostVersion, DescribesItself)
{
    const std::map<int, uint32_t> versions = {
        {2013, 0x3A982800}, {2015, 0x42682C00}, {2017, 0x4A383000}, {2018, 0x4E203200}, {2019, 0x52083400}};
    session.StartPlugin(year);
    // A year added to the suite without an entry in the map makes at() throw.
    EXPECT_EQ(Call<uint32_t>("LibVersion"), versions.at(year));
    EXPECT_EQ(Call<int>("LibNumberClasses"), 1);
    EXPECT_EQ(Call<uint32_t>("CanAutoDefer"), 1u);
    EXPECT_EQ(ToUtf8(Call<const WideChar*>("LibDescription")), "Zephrel QVR File Exporter for 3D Studio Max");
    EXPECT_EQ(Call<ClassDesc*>("LibClassDesc", 1), nullptr);

    ClassDesc& descriptor = *Call<ClassDesc*>("LibClassDesc", 0);
    EXPECT_EQ(descriptor.IsListed(), 1);
    EXPECT_EQ(descriptor.PluginClassId(), (Class_ID{0x738b0119, 0x58ae7ae2}));
    EXPECT_EQ(ToUtf8(descriptor.DisplayClassName()), "QVRExp");
    EXPECT_EQ(ToUtf8(descriptor.CategoryName()), "Normal");

    const ActionTable* table = nullptr;
    // Asking for the table makes no calls on the host: it is the one registered during the start,
    // as the comparison of pointers below confirms.
    EXPECT_THAT(CallsDuring([&] { table = descriptor.ActionTableAt(0); }), ElementsAre());
    EXPECT_EQ(table, session.host.menus.TableWithId(0x7bac66b7));
    EXPECT_EQ(table->contextId, 0x63812122u);
    Calls actions;
    for (const ActionItem& action : table->actions)
        actions.push_back(std::to_string(action.id) + " " + ToUtf8(action.name) + "/" +
                          ToUtf8(action.description));
    EXPECT_THAT(actions, ElementsAre("1035 Render/Render", "1036 Update/Update", "1038 Export/Export",
                                     "1040 Export Animation /Export Animation ", "1037 Settings/Settings"));
}

TEST_P(HostVersion, StartsAndStopsInOrder)
{
    Calls start = {"AddContext " + std::to_string(0x63812122) + " Zephrel 7", "GetDir"};
    // Only from 2019 on do the settings reads pass through the host, ten of them, as many as there
    // are saved switches.
    if (year >= 2019)
        start = start + Calls(10, "GetPrivateProfileStringW");
    if (year >= 2018)
        start = start + Calls{"Subscribe 245", "Subscribe 240", "Subscribe 241"};
    start = start + Calls{"ActivateTable " + Table,
                          "MenuWithTitle Zephrel 7",
                          "MainMenuBar",
                          "TableWithId " + Table,
                          "AddMenuBarContext " + MenuContext + " Zephrel 7",
                          "SetMenuTitle Zephrel 7",
                          "AddMenu",
                          "SetContextMenu " + MenuContext + " 1"};
    for (const char* id : {"1035", "1036", "1038", "1040", "1037"})
        start = start + Calls{std::string("BindAction ") + id, "AppendItem"};
    start = start + Calls{"BindSubMenu", "AppendItem", "RedrawMenuBar", "AddNodeEventCallback 0 0 0"};
    EXPECT_EQ(CallsDuring([&] { session.StartPlugin(year); }), start);

    // Before 2018 the list stays empty: none of the calls filtered for below may occur.
    Calls stop;
    // The five items are removed at index 0 each time, because the rest move up after a removal.
    if (year >= 2018)
        stop = Calls{"Unsubscribe 245 1", "Unsubscribe 240 1", "Unsubscribe 241 1"} +
               Calls(5, "RemoveItemAt 0") +
               Calls{"SetContextMenu " + MenuContext + " 0", "DropMenu", "RedrawMenuBar"};
    EXPECT_EQ(
        CallsDuring([&] { session.plugin.reset(); }, {"Unsubscribe", "Remove", "Set", "Drop", "Redraw"}),
        stop);
}

TEST_P(HostVersion, FollowsTheHostsMenuReloadsFrom2018On)
{
    session.StartPlugin(year);
    const auto menusAfter = [&](int code) {
        session.host.Notify(code);
        return session.host.menus.menuBar.items.size();
    };
    // From 2018 on the counts run 1, 0, 0, 1: a second 240 is harmless, and an install code
    // doesn't add a second menu to an existing one, as the start of the next round shows. Earlier
    // years aren't subscribed and stay at 1.
    for (const int install : {241, 245}) {
        EXPECT_EQ(menusAfter(install), 1u);
        EXPECT_EQ(menusAfter(240), year >= 2018 ? 0u : 1u);
        EXPECT_EQ(menusAfter(240), year >= 2018 ? 0u : 1u);
        EXPECT_EQ(menusAfter(install), 1u);
    }
    EXPECT_TRUE(session.host.Pick(WIDE("Export")));
}

TEST_P(HostVersion, WritesTheSameSceneThroughItsOwnScriptCall)
{
    // The settings are read at the start, so the file has to be there first.
    session.WriteSettings("[Curves]\nGeneralCurves=1\n");
    session.StartPlugin(year);
    std::string scene;
    const std::string call = year >= 2019 ? "RunScript 0 1 " : "RunScript 0 ";
    EXPECT_THAT(CallsDuring([&] { scene = session.Export(); }, {"RunScript"}),
                ElementsAre(StartsWith(call + "zephrel_hair"), StartsWith(call + "for OBJ")));
    EXPECT_THAT(scene, HasSubstr("object \"Rope\""));

    // The restart replaces the plug-in but keeps scene and settings file, so the two exports
    // differ only in the year. EXPECT_TRUE keeps a failure from printing both scenes in full.
    session.StartPlugin(2019);
    EXPECT_TRUE(session.Export() == scene);
}

TEST(Strings, ThereIsNoTextBeforeTheModuleIsKnown)
{
    EXPECT_EQ(GetResourceString(IDS_CLASS_NAME), nullptr);
}
