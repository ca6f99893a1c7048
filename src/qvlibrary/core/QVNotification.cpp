#include "qvlibrary/core/QVNotification.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>

#include <fmt/ranges.h>

#include "engine/base/Console.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"
#include "qvlibrary/core/util/PrintTable.hpp"

namespace qv {

struct QVNotification::Listener {
    Receiver receiver;
    bool safe = false;  ///< Called through the protected call.
    bool connected = true;
    const void* function = nullptr;  ///< The plain function, to call it once a post.
    std::uint64_t serial = 0;        ///< Later listeners have higher ones.
    Counted counted{&Census::listeners};

    const void* identity() const { return function ? function : this; }
};

struct QVNotification::Node {
    using Crumbs = std::span<const std::string>;

    std::vector<std::shared_ptr<Listener>> listeners;
    std::map<std::string, std::shared_ptr<Node>, std::less<>> children;

    Node* find(Crumbs path) {
        if (path.empty()) return this;
        const auto child = children.find(path.front());
        return child == children.end() ? nullptr : child->second->find(path.subspan(1));
    }

    /// The last listener takes the place of the one that leaves.
    void remove(const Listener& listener) {
        const auto place = std::ranges::find(listeners, &listener, &std::shared_ptr<Listener>::get);
        if (place == listeners.end()) return;
        std::swap(*place, listeners.back());
        listeners.pop_back();
    }

    /// Drops the nodes along a path that hold nothing any more, the deepest first.
    void prune(Crumbs path) {
        if (path.empty()) return;
        const auto child = children.find(path.front());
        if (child == children.end()) return;
        child->second->prune(path.subspan(1));
        if (child->second->listeners.empty() && child->second->children.empty()) {
            children.erase(child);
        }
    }

    void disconnectAll() {
        for (const auto& listener : listeners) {
            listener->connected = false;
        }
        for (auto& [crumb, child] : children) {
            child->disconnectAll();
        }
    }
};

QVNotification::QVNotification() : root_(std::make_shared<Node>()) {}

QVNotification::~QVNotification() {
    detach({});
}

std::shared_ptr<QVNotification::Listener> QVNotification::append(const SignalPath& path,
                                                                 Receiver receiver,
                                                                 const void* function) {
    ensure(!path.empty(),
           "QVNotification :: Error :: Trying to register without a signal nor listener "
           "definition.");
    Node* node = root_.get();
    for (const auto& crumb : path) {
        auto& child = node->children[crumb];
        if (!child) child = std::make_shared<Node>();
        node = child.get();
    }
    const auto& added =
        node->listeners.emplace_back(std::make_shared<Listener>(std::move(receiver)));
    added->function = function;
    added->serial = ++serials_;
    return added;
}

Connection QVNotification::connect(const SignalPath& path, Receiver receiver) {
    const auto added = append(path, std::move(receiver));
    added->safe = true;
    return Connection([weakRoot = std::weak_ptr(root_), weak = std::weak_ptr(added), path] {
        const auto root = weakRoot.lock();
        const auto listener = weak.lock();
        if (!root || !listener || !std::exchange(listener->connected, false)) return;
        root->find(path)->remove(*listener);
        root->prune(path);
    });
}

void QVNotification::detach(const SignalPath& path) {
    // Destroying a callback can disconnect others, so they go only once the tree is whole again.
    std::shared_ptr<Node> detached;
    if (path.empty()) {
        detached = std::exchange(root_, std::make_shared<Node>());
    } else {
        const std::span parentPath = std::span(path).first(path.size() - 1);
        Node* parent = root_->find(parentPath);
        if (!parent) return;
        const auto child = parent->children.find(path.back());
        if (child == parent->children.end()) return;
        detached = child->second;
        parent->children.erase(child);
        root_->prune(parentPath);
    }
    detached->disconnectAll();
}

void QVNotification::reportOtherTypes(const Post& post) {
    const std::span posted(*post.path);
    QVErrorAnalytics::sendErrorMessage(fmt::format(
        "QVNotification: a listener of '{}' takes other arguments than '{}' carries, and is not "
        "called",
        fmt::join(posted.first(post.reached), "."), fmt::join(posted, ".")));
}

void QVNotification::deliver(SignalPath path, Post& post) const {
    post.path = &path;
    // A post walks on through nodes that leave the tree meanwhile; their listeners are
    // disconnected.
    std::shared_ptr<Node> node = root_;
    for (std::size_t length = 1; length <= path.size(); ++length) {
        post.reached = length;
        const auto child = node->children.find(path[length - 1]);
        if (child == node->children.end()) return;
        node = child->second;
        walk(*node, post);
    }
}

void QVNotification::walk(const Node& node, Post& post) const {
    // The places are those that the list had when the walk began, from the last to the first; a
    // listener that leaves gives its place to the last one, which may thus come round again. One
    // that came after the walk began waits for the next post.
    const std::uint64_t lastSerial = serials_;
    std::vector<const void*> called;
    for (std::size_t place = node.listeners.size(); place > 0; --place) {
        if (place > node.listeners.size()) {
            warnOrderDependent("notify tried to call a listener that does not exist", post);
            continue;
        }
        const std::shared_ptr<Listener> listener = node.listeners[place - 1];
        if (std::ranges::find(called, listener->identity()) != called.end()) {
            warnOrderDependent("notify tried to call a listener twice in the same loop", post);
            continue;
        }
        called.push_back(listener->identity());
        if (!listener->connected || listener->serial > lastSerial) continue;
        if (listener->safe) {
            QVSafeCall::safeCall(listener->receiver, post);
        } else {
            listener->receiver(post);
        }
    }
}

void QVNotification::warnOrderDependent(std::string_view what, const Post& post) {
    if (!configQV().debug) return;
    printText(
        fmt::format("QVNotification :: Warning :: {}. This probably means the following signal is "
                    "order-dependent at index {}",
                    what, post.reached));
    printTable(Json(*post.path));
}

}  // namespace qv
