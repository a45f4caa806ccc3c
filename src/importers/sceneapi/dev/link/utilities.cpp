/*
 * Parses decimal text through strtoll, so leading blanks and trailing text are accepted, and text
 * without a number gives 0.
 */
#include "link/utilities.h"

#include <algorithm>
#include <cstdlib>

namespace orv {

int32_t to_int(std::string_view text)
{
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int32_t>(std::clamp<long long>(number, INT32_MIN, INT32_MAX));
}

int32_t to_int(WideView text)
{
    return to_int(platform::ToUtf8(text));
}

} // namespace orv
