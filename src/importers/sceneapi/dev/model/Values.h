#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace orv {

// Row by row, for row vectors: the translation is the last row.
using Matrix4d = std::array<double, 16>;

inline constexpr Matrix4d IdentityMatrix4d = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

using Rgb = std::array<float, 3>;

// NaN passes unchanged.
inline float clamp01(float value)
{
    if (value < 0)
        return 0;
    return value > 1 ? 1 : value;
}

inline Rgb clamped_rgb(float r, float g, float b)
{
    return {clamp01(r), clamp01(g), clamp01(b)};
}

// Truncates toward zero and stops at the 32-bit limits; NaN gives 0.
inline int32_t saturated_int(float value)
{
    constexpr float limit = 0x1p31f;
    if (std::isnan(value))
        return 0;
    if (value >= limit)
        return std::numeric_limits<int32_t>::max();
    return value <= -limit ? std::numeric_limits<int32_t>::min() : static_cast<int32_t>(value);
}

} // namespace orv
