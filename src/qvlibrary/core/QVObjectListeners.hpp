#pragma once

#include <algorithm>
#include <concepts>

#include "qvlibrary/core/Prelude.hpp"

/// Questions about the listeners of one event of an object, such as `button.touch`.
namespace qv {

inline bool hasListenerForEvent(const ListenerList& event) {
    return !event.empty();
}

template <class Result, class... Args>
auto getListenersForEvent(const BasicEvent<Result, Args...>& event) {
    return event.callbacks();
}

/// For a listener that can be compared: a function, or a function object with an `==`.
template <class Result, class... Args, std::equality_comparable Listener>
bool isListenerOnObject(const BasicEvent<Result, Args...>& event, Listener listener) {
    return std::ranges::any_of(event.callbacks(), [&listener](const auto& callback) {
        const auto* held = callback.template target<Listener>();
        return held && *held == listener;
    });
}

}  // namespace qv
