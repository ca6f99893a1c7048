#pragma once

#include <concepts>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// An optional callback that may take its arguments or leave them all out, so that a button's
/// `onRelease` can be `[this] { close(); }`.
template <class... Args>
class Handler {
public:
    Handler() = default;

    template <class Function>
    requires(!std::same_as<Function, Handler> && std::invocable<Function&, Args...>)
        Handler(Function function)
        : call_(std::move(function)) {}

    template <class Function>
    requires(std::invocable<Function&> && !std::invocable<Function&, Args...>)
        Handler(Function function) {
        if (Action action = std::move(function)) {
            call_ = [action = std::move(action)](Args...) { action(); };
        }
    }

    explicit operator bool() const { return static_cast<bool>(call_); }

    /// Does nothing when empty. The callback may replace or destroy its handler.
    void operator()(Args... args) const { callIfSet(call_, args...); }

private:
    std::function<void(Args...)> call_;
};

}  // namespace qv
