#pragma once

#include <cstdint>

namespace standin {

// From now on, the processes that we start do not outlive us.
void AdoptChildren();

// Ends the process and waits for that. False, and nothing happens, unless we started it.
bool StopChild(std::uint32_t processId);

} // namespace standin
