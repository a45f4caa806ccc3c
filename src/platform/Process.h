#pragma once

#include "platform/WideText.h"

namespace platform {

// Starts a program without arguments and without our open files, and does not wait for it.
bool StartProcess(const WideString& path);

} // namespace platform
