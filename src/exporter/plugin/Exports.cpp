// The host finds these by name.
#include "max/Version.h"
#include "platform/Export.h"
#include "plugin/QVRExpClassDesc.h"

namespace {

// LibClassDesc hands out its address, so it must live as long as the library.
QVRExpClassDesc classDescriptor;

} // namespace

extern "C" {

PLATFORM_EXPORT const WideChar* LibDescription()
{
    return GetResourceString(IDS_LIBRARY_DESCRIPTION);
}

// Must match the indexes that LibClassDesc answers: one class, index 0.
PLATFORM_EXPORT int LibNumberClasses()
{
    return 1;
}

PLATFORM_EXPORT ClassDesc* LibClassDesc(int index)
{
    return index == 0 ? &classDescriptor : nullptr;
}

PLATFORM_EXPORT uint32_t LibVersion()
{
    return SdkVersion;
}

PLATFORM_EXPORT uint32_t CanAutoDefer()
{
    return 1;
}

} // extern "C"
