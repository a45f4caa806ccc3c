#pragma once

#include "platform/WideText.h"

// The host shows a script's errors itself, and the export goes on whatever the script did.
void RunMaxScript(const WideChar* script);
