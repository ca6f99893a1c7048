/*
 * Lets listeners come and go while the list is being walked. Disconnecting only clears a flag,
 * which stops further calls at once; `sweep` removes the flagged listeners when no walk is under
 * way. The state is held by a shared pointer, of which a walk takes its own copy, so a callback
 * may even destroy the event.
 */
#include "engine/base/ListenerList.hpp"

#include <algorithm>

#include "engine/base/Guarded.hpp"

namespace engine {

bool ListenerList::empty() const {
    // During a walk, disconnected listeners are still in the list, so its size would not tell.
    return !state_ || std::ranges::none_of(state_->listeners, &Listener::connected);
}

void ListenerList::clear() {
    // The member is null before any callback is destroyed, and a running walk sees the cleared
    // flags and calls nobody else.
    const auto state = std::move(state_);
    if (!state) return;
    for (const auto& listener : state->listeners) {
        listener->connected = false;
    }
}

void ListenerList::append(std::shared_ptr<Listener> listener) {
    if (!state_) state_ = std::make_shared<State>();
    state_->listeners.push_back(std::move(listener));
}

Connection ListenerList::connect(std::shared_ptr<Listener> listener) {
    std::weak_ptr<Listener> weakListener = listener;
    append(std::move(listener));
    // Weak pointers let the handle outlive the list without keeping the callback alive.
    return Connection([weakState = std::weak_ptr(state_), weakListener] {
        if (const auto listener = weakListener.lock()) listener->connected = false;
        if (const auto state = weakState.lock()) state->sweep();
    });
}

void ListenerList::walk(void (*visit)(Listener&, void*), void* context) const {
    const auto state = state_;
    if (!state) return;
    ++state->walks;
    // Callbacks may append, so the count is fixed beforehand and elements are reached by index:
    // growth would invalidate iterators, but not the listener itself.
    for (std::size_t i = 0, count = state->listeners.size(); i < count; ++i) {
        Listener& listener = *state->listeners[i];
        if (listener.connected) guarded([&] { visit(listener, context); });
    }
    --state->walks;
    state->sweep();
}

void ListenerList::State::sweep() {
    // Walks can nest, and removing an element would shift the indices of those still running; the
    // outermost one sweeps at its end.
    if (walks > 0) return;
    // Destroying a callback can disconnect others, so they go only once the list is whole again.
    std::vector<std::shared_ptr<Listener>> dropped;
    for (auto& listener : listeners) {
        if (!listener->connected) dropped.push_back(std::move(listener));
    }
    if (!dropped.empty()) std::erase(listeners, nullptr);
}

}  // namespace engine
