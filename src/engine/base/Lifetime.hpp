#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// A shared owner, as display objects are held.
template <class T>
using Ref = std::shared_ptr<T>;

/// A callback with nothing to say. An empty one is allowed wherever one is optional.
using Action = std::function<void()>;

/// Calls an optional callback on a copy of it, so that the callback may replace or destroy the
/// original.
template <class... Params, class... Args>
void callIfSet(std::function<void(Params...)> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// A member through which others can tell whether its owner still exists, however that is held,
/// and already in its constructor.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// A pointer to the owner that expires with it. Locking it does not keep the owner alive.
    template <class T>
    std::weak_ptr<T> watch(T* owner) const {
        return std::shared_ptr<T>(token(), owner);
    }

    /// Wraps a callback for an answer from outside: it does nothing once the owner is gone.
    template <class Callback>
    auto guard(Callback callback) const {
        return [alive = std::weak_ptr<char>(token()),
                callback = std::move(callback)]<class... Args>(Args&&... args) mutable {
            if (!alive.expired()) callback(std::forward<Args>(args)...);
        };
    }

    /// Silences everything that was watched or guarded so far.
    void renew() { token_.reset(); }

private:
    const std::shared_ptr<char>& token() const {
        if (!token_) token_ = std::make_shared<char>();
        return token_;
    }

    mutable std::shared_ptr<char> token_;
};

}  // namespace engine
