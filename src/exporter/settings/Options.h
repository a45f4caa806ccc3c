/*
 * Holds the export settings, and a table that describes those kept in the settings file. Loading,
 * saving and the Windows dialog all loop over the table, so a new switch needs a member and a row
 * there.
 */
#pragma once

#include "max/Interface.h"
#include "settings/DialogIds.h"

namespace Orv {

// The user's settings. The switches are kept in the settings file; the multiplier starts at 1 with each host
// run.
struct Options {
    // Loads the switches at once, so the false they start with does not last.
    explicit Options(Interface* hostInterface);

    void LoadOptions();
    // False if the path is too long or any one switch could not be written.
    [[nodiscard]] bool SaveOptions() const;
    WideString SettingsPath() const;

    bool HairAndFur{};
    bool GeneralCurves{};
    bool PhotometricLights{};
    bool SkyLights{};
    bool Bones{};
    bool TransformAnimations{};
    bool CameraAnimations{};
    bool Deformable{};
    bool cameras{};
    bool Layers{};
    // Has no row in the table, so loading and saving pass it by.
    float CurveRadiusMultiplier = 1;
    Interface* HostInterface;
};

// The value is a pointer to a member, and is applied to an object as options.*entry.value.
struct Switch {
    bool Options::*value;
    const WideChar* section;
    const WideChar* key;
    bool byDefault;
    int checkBox;
};

// For a switch that is set only in the file, such as SkyLights. The dialog neither shows nor
// changes it.
inline constexpr int NoCheckBox = 0;

// In the order of the settings file.
inline constexpr Switch Switches[] = {
    {&Options::HairAndFur, WIDE("Curves"), WIDE("HairAndFur"), true, IDC_HAIR_AND_FUR},
    {&Options::GeneralCurves, WIDE("Curves"), WIDE("GeneralCurves"), false, IDC_GENERAL_CURVES},
    {&Options::PhotometricLights, WIDE("Lights"), WIDE("PhotometricLights"), true, IDC_PHOTOMETRIC_LIGHTS},
    {&Options::SkyLights, WIDE("Lights"), WIDE("SkyLights"), true, NoCheckBox},
    {&Options::Bones, WIDE("Animation"), WIDE("Bones"), true, IDC_BONES},
    {&Options::TransformAnimations, WIDE("Animation"), WIDE("TransformAnimations"), true,
     IDC_TRANSFORM_ANIMATIONS},
    {&Options::CameraAnimations, WIDE("Animation"), WIDE("CameraAnimations"), true, IDC_CAMERA_ANIMATIONS},
    {&Options::Deformable, WIDE("Animation"), WIDE("Deformable"), true, IDC_DEFORMABLE},
    {&Options::cameras, WIDE("General"), WIDE("cameras"), true, IDC_CAMERAS},
    {&Options::Layers, WIDE("General"), WIDE("Layers"), false, IDC_LAYERS},
};

} // namespace Orv
