#pragma once

#include <exception>
#include <utility>

// Runs its action exactly once, however the scope ends. The action may call the host and so may throw:
// that exception is passed on, unless an earlier one is already under way.
template <class Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action action) : action(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

    ~ScopeGuard() noexcept(false)
    {
        const bool unwinding = std::uncaught_exceptions() > exceptionsAtStart;
        try {
            action();
        } catch (...) {
            if (!unwinding)
                throw;
        }
    }

private:
    Action action;
    int exceptionsAtStart = std::uncaught_exceptions();
};
