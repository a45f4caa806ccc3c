/*
 * Checks how the export options are read from the settings file and saved to it, and how slider
 * positions map to the curve radius multiplier. Options works directly on a host here, without a
 * plug-in, and takes its file from the host's folder; each new Options object reads afresh. The
 * ten switches are stored, but the multiplier lasts only as long as its object.
 */
#include "exporter/Session.h"
#include "settings/Options.h"
#include "settings/RadiusSlider.h"
#include "support/CommaLocale.h"

using Orv::Options;

namespace {

std::string Bits(const Options& o)
{
    std::string bits;
    for (const bool on : {o.HairAndFur, o.GeneralCurves, o.PhotometricLights, o.SkyLights, o.Bones,
                          o.TransformAnimations, o.CameraAnimations, o.Deformable, o.cameras, o.Layers})
        bits += on ? '1' : '0';
    return bits;
}

} // namespace

TEST(Settings, ASwitchIsOnForExactlyOneAndAtItsDefaultWhenMissing)
{
    // By default all are on but GeneralCurves, second, and Layers, last. The third case puts
    // Layers in the wrong section, where it is ignored. In the fourth, "01", "true" and an empty
    // value all mean off. The last shows that case, blanks and carriage returns don't matter.
    const std::pair<const char*, std::string> cases[] = {
        {nullptr, "1011111110"},
        {"[General]\nLayers=1\n", "1011111111"},
        {"[Curves]\nLayers=1\nGeneralCurves=1\n[Lights]\nSkyLights=0\n", "1110111110"},
        {"[Animation]\nBones=01\nTransformAnimations=true\nCameraAnimations=\nDeformable=1\n", "1011000110"},
        {"; a note\r\n [general] \r\n CAMERAS = 0\r\nlayers = 1 \r\n", "1011111101"}};
    for (const auto& [text, bits] : cases) {
        Session session("{}");
        if (text)
            session.WriteSettings(text);
        EXPECT_EQ(Bits(Options(&session.host)), bits);
    }
}

TEST(Settings, SavingWritesTheTenSwitchesAndKeepsOtherEntries)
{
    Session session("{}");
    session.WriteSettings("[Curves]\nHairAndFur=1\nOther=x\n");
    Options options(&session.host);
    options.HairAndFur = false;
    options.Layers = true;
    options.CurveRadiusMultiplier = 3;
    ASSERT_TRUE(options.SaveOptions());

    std::string text = session.scratch.Read("zephrelexport7.ini");
    std::erase(text, '\r');
    // HairAndFur changes in place, the unknown entry survives, and missing keys are added to their
    // section.
    EXPECT_EQ(text,
              "[Curves]\nHairAndFur=0\nOther=x\nGeneralCurves=0\n[Lights]\nPhotometricLights=1\nSkyLights=1\n"
              "[Animation]\nBones=1\nTransformAnimations=1\nCameraAnimations=1\nDeformable=1\n"
              "[General]\ncameras=1\nLayers=1\n");
    EXPECT_EQ(Options(&session.host).CurveRadiusMultiplier, 1);
}

TEST(Settings, APathThatIsTooLongGivesTheDefaultsAndAFailedSave)
{
    const Scratch scratch;
    standin::Scene scene(scratch.Path(""));
    // The folder name is padded until the whole path has this length. With its terminating null a
    // path of 259 characters just fills Windows' MAX_PATH of 260; one more, and Layers stays off
    // although the file sets it.
    for (const size_t length : {259, 260}) {
        const std::string folder(length - scratch.Utf8("/zephrelexport7.ini").size(), 'x');
        scratch.Write(folder + "/zephrelexport7.ini", "[General]\nLayers=1\n");
        standin::Host host(scene, scratch.Wide(folder + "\\"), nullptr);
        const Options options(&host);
        EXPECT_EQ(options.SettingsPath().size(), length);
        EXPECT_EQ(options.Layers, length == 259);
        EXPECT_EQ(options.SaveOptions(), length == 259);
    }
}

TEST(Settings, TheSliderRunsFromATenthToTenAndFindsItsPlaceAgain)
{
    const CommaLocale locale;
    const std::tuple<int, float, const char*> cases[] = {{1, 0.10451838f, "0.10"},
                                                         {34, 0.478038f, "0.48"},
                                                         {35, 0.500576f, "0.5"},
                                                         {50, 0.9990626f, "1.0"},
                                                         {100, 10.000021f, "10.0"}};
    // Position 50 gives 0.9990626, not quite 1, yet 1 must lead back to 50. Labels go from two
    // decimals to one between positions 34 and 35, and keep their point under a locale with
    // decimal commas.
    for (const auto& [position, multiplier, label] : cases) {
        EXPECT_NEAR(MultiplierAt(position), multiplier, 2e-6);
        EXPECT_EQ(platform::ToUtf8(MultiplierLabel(MultiplierAt(position))), label);
        EXPECT_EQ(NearestSliderPosition(multiplier), position);
    }
    EXPECT_EQ(NearestSliderPosition(1), 50);
}
