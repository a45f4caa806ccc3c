#pragma once

#include "platform/WideText.h"

#include <functional>

namespace standin {

// Sees every call into the host, as its name and the arguments that matter, separated by blanks.
// If it throws, the call fails.
inline std::function<void(const std::string&)> callObserver;

template <class... Arguments>
void Observe(const char* name, const Arguments&... arguments)
{
    if (!callObserver)
        return;
    std::string call = name;
    [[maybe_unused]] const auto append = [&call](const auto& argument) {
        if constexpr (std::is_convertible_v<decltype(argument), WideView>)
            call += " " + platform::ToUtf8(argument);
        else
            call += " " + std::to_string(argument);
    };
    (append(arguments), ...);
    callObserver(call);
}

// For the many calls that only hand out what the host holds.
template <class Result, class... Arguments>
Result Answer(Result result, const char* name, const Arguments&... arguments)
{
    Observe(name, arguments...);
    return result;
}

} // namespace standin
