#pragma once

#include "plugin/StringIds.h"

#include <cstdint>

// The host stores these numbers in its users' menus and shortcuts: never change them.
inline constexpr uint32_t ActionTableId = 0x7bac66b7;
inline constexpr uint32_t ActionContextId = 0x63812122;
inline constexpr uint32_t MenuContextId = 0x441c566d;

enum ActionId {
    RenderAction = 1035,
    UpdateAction = 1036,
    SettingsAction = 1037,
    ExportAction = 1038,
    ExportAnimationAction = 1040
};

struct Action {
    ActionId id;
    unsigned text;
    bool update = false;
    bool file = false;
    bool animation = false;
};

// In the order of the menu.
inline constexpr Action Actions[] = {
    {.id = RenderAction, .text = IDS_RENDER},
    {.id = UpdateAction, .text = IDS_UPDATE, .update = true},
    {.id = ExportAction, .text = IDS_EXPORT, .file = true},
    {.id = ExportAnimationAction, .text = IDS_EXPORT_ANIMATION, .file = true, .animation = true},
    {.id = SettingsAction, .text = IDS_SETTINGS},
};
