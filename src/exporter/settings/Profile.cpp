/*
 * Chooses at build time where the two profile pointers lead: the host's SDK from 2019 on, the
 * platform layer before.
 */
#include "settings/Profile.h"

#include "max/Interface.h"

#if HOST_VERSION >= 2019
decltype(ReadProfile) ReadProfile = MaxSDK::Util::GetPrivateProfileStringW;
decltype(WriteProfile) WriteProfile = MaxSDK::Util::WritePrivateProfileStringW;
#else
decltype(ReadProfile) ReadProfile = platform::ReadIniValue;
decltype(WriteProfile) WriteProfile = platform::WriteIniValue;
#endif
