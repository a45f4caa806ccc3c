#pragma once

#include "common/Failures.h"
#include "platform/Resources.h"
#include "settings/Options.h"

// Runs the dialog from the module's resources. On OK it changes and saves the options, and answers true.
bool ShowSettingsDialog(Orv::Options& options, platform::ModuleHandle module, Failures& failures);
