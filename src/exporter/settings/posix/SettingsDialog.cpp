#include "settings/SettingsDialog.h"

// There is no window system here to create the dialog, so the settings are edited in their file.
bool ShowSettingsDialog(Orv::Options& /*options*/, platform::ModuleHandle /*module*/, Failures& /*failures*/)
{
    return false;
}
