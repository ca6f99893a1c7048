#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/Signal.hpp"

namespace qv {

/// Posted before a full-screen advert or video covers the screen.
inline const Signal<> kQVWillBlockUI{"kQVWillBlockUI"};

/// A signal bus. `sharedBus()` is the one that everybody uses; any other instance is private.
///
/// A post calls the listeners of shorter paths first and, on one path, from the last place in its
/// list to the first: the newest first, until a listener leaves and the last one takes its place.
/// Listeners may post, listen and disconnect meanwhile.
///
/// A listener takes the signal's arguments, or none. One that takes none hears every longer signal
/// whatever it carries; one that takes them hears those that carry the same types. A post of other
/// types on its path is a fault, reported the first time that it passes the listener by.
class QVNotification {
public:
    QVNotification();
    ~QVNotification();
    QVNotification(const QVNotification&) = delete;
    QVNotification& operator=(const QVNotification&) = delete;

    /// Listens until the handle is destroyed. A failure of the listener is reported, and the post
    /// goes on.
    template <class Result, class... Args, class Callback>
    Connection listen(const BasicSignal<Result, Args...>& signal, Callback callback) {
        return connect(signal.path(), adapt<Result, Args...>(std::move(callback)));
    }

    /// Listens for as long as the bus exists. A failure of the listener ends the post and reaches
    /// the poster. One function added twice on a path is called once a post.
    template <class Result, class... Args, class Callback>
    void add(const BasicSignal<Result, Args...>& signal, Callback callback) {
        const void* function = identityOf(callback);
        append(signal.path(), adapt<Result, Args...>(std::move(callback)), function);
    }

    /// Removes every listener of the signal and of its longer paths.
    template <class Result, class... Args>
    void deregisterAll(const BasicSignal<Result, Args...>& signal) {
        detach(signal.path());
    }

    /// Calls the listeners at once. A `Query` gives the list of their answers.
    template <class Result, class... Args>
    auto notify(const BasicSignal<Result, Args...>& signal,
                const std::type_identity_t<Args>&... args) {
        TypedPost<Result, Args...> post(args...);
        deliver(signal.path(), post);
        if constexpr (!std::is_void_v<Result>) return std::move(post.answers);
    }

    /// A function that posts the signal with its arguments; it must not outlive the bus.
    template <class Result, class... Args>
    auto signal(BasicSignal<Result, Args...> posted) {
        return [this, posted = std::move(posted)](const Args&... args) {
            return notify(posted, args...);
        };
    }

private:
    struct Post {
        virtual ~Post() = default;

        const SignalPath* path = nullptr;  ///< The posted signal's.
        std::size_t reached = 0;           ///< The crumbs of it that the listener's path has.
    };

    template <class Result, class... Args>
    struct TypedPost final : Post {
        explicit TypedPost(const Args&... values) : args(values...) {}

        std::tuple<const Args&...> args;
        std::conditional_t<std::is_void_v<Result>, std::monostate, std::vector<Result>> answers;
    };

    using Receiver = std::function<void(Post&)>;
    struct Listener;
    struct Node;

    template <class Result, class... Args, class Callback>
    static Receiver adapt(Callback callback) {
        static_assert(std::is_invocable_v<Callback&, const Args&...> ||
                          (std::is_void_v<Result> && std::is_invocable_v<Callback&>),
                      "A listener takes its signal's arguments, or none");
        return [callback = std::move(callback),
                reported = false]([[maybe_unused]] Post& post) mutable {
            if constexpr (std::is_void_v<Result> && std::is_invocable_v<Callback&>) {
                callback();
            } else if (auto* typed = dynamic_cast<TypedPost<Result, Args...>*>(&post)) {
                if constexpr (std::is_void_v<Result>) {
                    std::apply(callback, typed->args);
                } else if (std::optional<Result> answer = std::apply(callback, typed->args)) {
                    typed->answers.push_back(std::move(*answer));
                }
            } else if (!std::exchange(reported, true)) {
                reportOtherTypes(post);
            }
        };
    }

    /// What tells one plain function from another: its address, or the type of a callable that
    /// holds nothing. Other callables are told apart by their registration.
    template <class Callback>
    static const void* identityOf(const Callback& callback) {
        if constexpr (std::is_pointer_v<Callback>) {
            return reinterpret_cast<const void*>(callback);
        } else if constexpr (std::is_empty_v<Callback>) {
            return &typeid(Callback);
        } else {
            return nullptr;
        }
    }

    static void reportOtherTypes(const Post& post);

    Connection connect(const SignalPath& path, Receiver receiver);
    std::shared_ptr<Listener> append(const SignalPath& path, Receiver receiver,
                                     const void* function = nullptr);
    void detach(const SignalPath& path);
    void deliver(SignalPath path, Post& post) const;
    void walk(const Node& node, Post& post) const;
    static void warnOrderDependent(std::string_view what, const Post& post);

    std::shared_ptr<Node> root_;
    std::uint64_t serials_ = 0;
};

inline QVNotification& sharedBus() {
    return require<QVNotification>();
}

}  // namespace qv
