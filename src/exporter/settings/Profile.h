#pragma once

#include "platform/Profile.h"

// The profile-string functions that this host version wants its plug-ins to use.
extern decltype(platform::ReadIniValue)* const ReadProfile;
extern decltype(platform::WriteIniValue)* const WriteProfile;
