#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/ListenerList.hpp"

namespace engine {

/// Something that happens, told synchronously to its listeners in the order they were added.
template <class Result, class... Args>
class BasicEvent : public ListenerList {
public:
    using Callback = std::function<Result(Args...)>;

    /// Listens until the handle is destroyed.
    Connection listen(Callback callback) { return connect(wrap(std::move(callback))); }

    /// Listens for as long as the event exists: for a listener that owns the event's owner.
    void add(Callback callback) { append(wrap(std::move(callback))); }

    /// Tells every listener. A `HandledEvent` answers whether any of them handled it.
    Result emit(Args... args) const {
        bool handled = false;
        auto call = [&](const Callback& callback) {
            if constexpr (std::is_void_v<Result>) {
                callback(args...);
            } else if (callback(args...)) {
                handled = true;
            }
        };
        walk(
            [](Listener& listener, void* context) {
                (*static_cast<decltype(call)*>(context))(static_cast<Slot&>(listener).callback);
            },
            &call);
        return static_cast<Result>(handled);
    }

    /// A copy of every listener, in the order in which they are told.
    std::vector<Callback> callbacks() const {
        std::vector<Callback> all;
        walk(
            [](Listener& listener, void* context) {
                static_cast<decltype(all)*>(context)->push_back(
                    static_cast<Slot&>(listener).callback);
            },
            &all);
        return all;
    }

private:
    struct Slot : Listener {
        Callback callback;
    };

    static std::shared_ptr<Listener> wrap(Callback callback) {
        auto* slot = new Slot;
        slot->callback = std::move(callback);
        return std::shared_ptr<Listener>(static_cast<Listener*>(slot));
    }
};

template <class... Args>
using Event = BasicEvent<void, Args...>;

/// An event whose listeners answer true to keep it from travelling further, as touches do.
template <class... Args>
using HandledEvent = BasicEvent<bool, Args...>;

}  // namespace engine
