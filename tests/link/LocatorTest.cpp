/*
 * Checks how RendererLocator picks an installation and what it reads from it. The fixture's
 * registry supplies versions, ports and folders, while the running list is passed in as plain
 * text. The tables concentrate on borders: versions just outside the accepted range, numbers too
 * large for 32 bits, values of the wrong type and text that stops early. Output arguments start at
 * -1, which shows when a function leaves them alone.
 */
#include "link/FakeSystem.h"
#include "link/RendererLocator.h"

using namespace orv;
using platform::RegistryType;
using platform::RegistryValue;
using Locator = FakeSystem;

TEST_F(Locator, PrefersActivePathThenVersionValueThenScanAndTheNewerRoot)
{
    const struct {
        std::vector<int> user, machine; // a negative version has lost its executable
        const char *activePath, *versionValue;
        // Each root first settles on one version, then the newer of the two wins and the user's
        // wins a tie. So an active 7 beside 9 in the user root loses to 8 in the machine root. An
        // active path or version value that is out of range, or whose executable is gone, passes
        // the choice on to the next rule.
        std::string chosen;
    } cases[] = {{{}, {}, nullptr, nullptr, ""},
                 {{5, 21}, {}, nullptr, nullptr, ""},
                 {{6, 20}, {}, nullptr, nullptr, "user20"},
                 {{7}, {8}, nullptr, nullptr, "machine8"},
                 {{8}, {8}, nullptr, nullptr, "user8"},
                 {{7, 8, 9}, {}, nullptr, "Zephrel 8", "user8"},
                 {{7, 8, 9}, {}, "C:\\Zephrel 7\\", "Zephrel 8", "user7"},
                 {{5, 8, 9}, {}, "C:\\Zephrel 5\\", "Zephrel 8", "user8"},
                 {{7, 21}, {}, "C:\\Other\\", "Zephrel 21", "user7"},
                 {{7, -8, -9}, {}, "C:\\Zephrel 8\\", "Zephrel 9", "user7"},
                 {{7, 9}, {8}, "C:\\Zephrel 7\\", nullptr, "machine8"},
                 {{7}, {}, "C:\\Zephrel 99999999999999999999\\", "", "user7"}};
    for (const auto& machine : cases) {
        keys.clear();
        for (const auto& [root, versions] : {std::pair{User, machine.user}, {Machine, machine.machine}}) {
            for (const int version : versions) {
                Key& key = Install(root, std::abs(version));
                // No such file is ever written, so this version must be passed over.
                if (version < 0)
                    key["BinName"] = Text(scratch.Utf8("gone"));
            }
        }
        if (machine.activePath)
            Prefix(User)["ZephrelActivePath"] = Text(machine.activePath);
        if (machine.versionValue)
            Prefix(User)["ZephrelVersion"] = Text(machine.versionValue);

        int32_t version = -1;
        EXPECT_EQ(platform::ToUtf8(RendererLocator::bin_folder(6, 20, version)), machine.chosen);
        EXPECT_TRUE(machine.chosen.empty() ? version == -1
                                           : machine.chosen.ends_with(std::to_string(version)));
    }
}

TEST_F(Locator, ReadsAVersionFromAPath)
{
    // A path without a usable version gives 0 or -1 depending on its form. Both lie below every
    // minimum used in these tests, so neither can select an installation.
    const std::pair<const WideChar*, int32_t> cases[] = {
        {WIDE("C:\\Zephrel 7\\"), 7},      {WIDE("C:\\Zephrel7"), 7}, {WIDE("C:\\Zephrel\\"), -1},
        {WIDE("C:/Zephrel 12/bin\\"), 12}, {WIDE("C:/Zephrel\\"), 0}, {WIDE("C:\\Zephrel 7\\help"), 0},
        {WIDE("Zephrel 7"), -1},           {WIDE("C:\\7\\"), -1},     {WIDE(""), -1}};
    for (auto [path, version] : cases)
        EXPECT_EQ(version_from_path(path), version) << platform::ToUtf8(path);
}

TEST_F(Locator, ReadsTheMaxPortTheWayItReadThePort)
{
    // The octal escapes make five bytes: 4, 0, 2, 0, 5. Read as UTF-16 that is "42" and half a
    // character, which must be dropped, with no terminator to stop at.
    const RegistryValue unterminated{RegistryType::String, {"4\0002\0005", 5}};
    const struct {
        std::optional<RegistryValue> port, maxPort;
        // The type of the port decides how the max port is read, so a text "90" after a Dword port
        // counts as missing. Text may have leading blanks and a tail, as in " 9000x", and
        // saturates at the limits of 32 bits. A Dword that is too short gives 0, and a text of 256
        // characters is not read at all.
        std::tuple<PortReadResult, int32_t, int32_t> expected;
    } cases[] = {{{}, Dword(9), {port_missing, -1, -1}},
                 {Dword(8), Dword(9), {ports_found, 8, 9}},
                 {Dword(8), Text("90"), {max_port_missing, 8, -1}},
                 {Text("80"), {}, {max_port_missing, 80, -1}},
                 {Text("8"), Text(" 9000x"), {ports_found, 8, 9000}},
                 {Text("99999999999999999999"), Text("-3000000000"), {ports_found, INT32_MAX, INT32_MIN}},
                 {unterminated, RegistryValue{RegistryType::Binary, ""}, {ports_found, 42, 0}},
                 {RegistryValue{RegistryType::Dword, "7"}, {}, {max_port_missing, 0, -1}},
                 {Text(std::string(256, '1')), {}, {port_missing, -1, -1}}};
    int32_t port = -1, maxPort = -1;
    // Asked before anything is installed, which has its own result.
    EXPECT_EQ(RendererLocator::read_live_link_ports(5, 20, port, maxPort), renderer_key_missing);
    for (const auto& values : cases) {
        Key& key = Install(Machine, 7);
        if (values.port)
            key["LiveLinkPort"] = *values.port;
        if (values.maxPort)
            key["LiveLinkMaxPort"] = *values.maxPort;
        // Reset so that a port left over from the previous case cannot pass for a result.
        port = maxPort = -1;
        const PortReadResult result = RendererLocator::read_live_link_ports(5, 20, port, maxPort);
        EXPECT_EQ(std::tuple(result, port, maxPort), values.expected);
    }
}

TEST_F(Locator, SaysSoWhenAnInstallationHasNoReadableResourceFolder)
{
    testing::internal::CaptureStdout();
    // Without an installation the result is empty too, but nothing is printed; the single line
    // expected at the end belongs to the last call.
    EXPECT_TRUE(RendererLocator::resource_folder(5, 20).empty());
    // The longest folder that is read has 259 characters.
    Install(Machine, 7)["ResourceFolder"] = Text(std::string(259, 'x'));
    EXPECT_EQ(RendererLocator::resource_folder(5, 20).size(), 259u);
    Install(Machine, 7)["ResourceFolder"] = Text(std::string(260, 'x'));
    EXPECT_TRUE(RendererLocator::resource_folder(5, 20).empty());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Could not find Zephrel resource folder\n");
}

TEST_F(Locator, ParsesTheRunningList)
{
    // Ports come out sorted and without duplicates, and versions below 7 or without a number are
    // left out. A port that is empty or not a number becomes 0, and oversized numbers saturate.
    const std::pair<std::string, running_ports> cases[] = {
        {"", {}},
        {"x" + Instance("6", "1") + "y" + Instance(" 7", "9") + Instance("8", "4") + Instance("7", "9"),
         {4, 9}},
        {Instance("7", "") + Instance("7", "none"), {0}},
        {Instance("7", "1") + "<zephrel_instance><version_major>7", {1}},
        {Instance("", "1") + Instance("7", "2"), {2}},
        {Instance("99999999999999999999", "99999999999"), {INT32_MAX}}};
    for (const auto& [list, ports] : cases)
        EXPECT_EQ(RendererLocator::parse_running_list(list, 7), ports) << list;
}

TEST_F(Locator, AListCutOffAnywhereGivesItsWholeInstances)
{
    const std::string first = Instance("7", "11"), list = first + Instance("7", "22");
    for (size_t length = 0; length < list.size(); ++length) {
        const std::vector<char> exact(list.begin(), list.begin() + length); // so that ASan sees an overrun
        // A cut inside "11" must not yield port 1: an instance counts only once its closing port
        // tag is complete.
        EXPECT_EQ(RendererLocator::parse_running_list({exact.data(), length}, 7),
                  length < first.size() ? running_ports{} : running_ports{11});
    }
}
