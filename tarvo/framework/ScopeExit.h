// An action that runs when the scope ends, however it ends.
#pragma once
#include <utility>

namespace fw {

template <class F>
class ScopeExit {
public:
    explicit ScopeExit(F Action) : action_(std::move(Action)) {}
    ~ScopeExit() { action_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F action_;
};

}  // namespace fw
