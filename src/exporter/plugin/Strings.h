#pragma once

#include "platform/Resources.h"
#include "plugin/StringIds.h"

// This library's, from the moment it is loaded.
extern platform::ModuleHandle moduleHandle;

// Null for a missing entry. The next call overwrites the text, so copy what you keep.
const WideChar* GetResourceString(unsigned id);
