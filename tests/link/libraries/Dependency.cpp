/*
 * Exports a function returning true, for the link library that needs a dependency.
 */
#include "platform/Export.h"

extern "C" PLATFORM_EXPORT bool DependencyAccepts()
{
    return true;
}
