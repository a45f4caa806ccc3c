#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

void SleepMilliseconds(std::uint32_t duration);

// Milliseconds since some moment; wraps around.
std::uint32_t TickCount();

// "14:03:07"
std::optional<std::string> LocalTimeText();

} // namespace platform
