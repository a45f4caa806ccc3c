/*
 * Runs a script in the host, with the argument list its version expects.
 */
#include "scene/MaxScript.h"

#include "max/Interface.h"

void RunMaxScript(const WideChar* script)
{
#if HOST_VERSION >= 2019
    ExecuteMAXScriptScript(script, false, nullptr, true);
#else
    ExecuteMAXScriptScript(script, false, nullptr);
#endif
}
