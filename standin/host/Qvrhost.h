#pragma once

#include "platform/WideText.h"

namespace standin {

// Returns the exit status.
int RunQvrhost(std::span<const WideString> arguments, bool onTerminal);

} // namespace standin
