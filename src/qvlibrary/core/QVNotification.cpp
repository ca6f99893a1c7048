#include "qvlibrary/core/QVNotification.hpp"

#include <map>
#include <span>

#include <fmt/ranges.h>

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"

namespace qv {

struct QVNotification::Listener {
    Receiver receiver;
    bool safe = false;  ///< Called through the protected call.
    bool connected = true;
    Counted counted{&Census::listeners};
};

struct QVNotification::Node {
    using Crumbs = std::span<const std::string>;

    std::vector<std::shared_ptr<Listener>> listeners;
    std::map<std::string, Node> children;

    Node* find(Crumbs path) {
        if (path.empty()) return this;
        const auto child = children.find(path.front());
        return child == children.end() ? nullptr : child->second.find(path.subspan(1));
    }

    /// Drops the nodes along a path that hold nothing any more, the deepest first.
    void prune(Crumbs path) {
        if (path.empty()) return;
        const auto child = children.find(path.front());
        if (child == children.end()) return;
        child->second.prune(path.subspan(1));
        if (child->second.listeners.empty() && child->second.children.empty()) {
            children.erase(child);
        }
    }

    void disconnectAll() {
        for (const auto& listener : listeners) {
            listener->connected = false;
        }
        for (auto& [crumb, child] : children) {
            child.disconnectAll();
        }
    }
};

QVNotification::QVNotification() : root_(std::make_shared<Node>()) {}

QVNotification::~QVNotification() {
    detach({});
}

std::shared_ptr<QVNotification::Listener> QVNotification::append(const SignalPath& path,
                                                                 Receiver receiver) {
    ensure(!path.empty(),
           "QVNotification :: Error :: Trying to register without a signal nor listener "
           "definition.");
    Node* node = root_.get();
    for (const auto& crumb : path) {
        node = &node->children[crumb];
    }
    return node->listeners.emplace_back(std::make_shared<Listener>(std::move(receiver)));
}

Connection QVNotification::connect(const SignalPath& path, Receiver receiver) {
    const auto added = append(path, std::move(receiver));
    added->safe = true;
    return Connection([weakRoot = std::weak_ptr(root_), weak = std::weak_ptr(added), path] {
        const auto root = weakRoot.lock();
        const auto listener = weak.lock();
        if (!root || !listener || !std::exchange(listener->connected, false)) return;
        std::erase(root->find(path)->listeners, listener);
        root->prune(path);
    });
}

void QVNotification::detach(const SignalPath& path) {
    Node* node = root_->find(path);
    if (!node) return;
    // Destroying a callback can disconnect others, so they go only once the tree is whole again.
    Node detached = std::exchange(*node, {});
    detached.disconnectAll();
    root_->prune(path);
}

void QVNotification::reportOtherTypes(const Post& post) {
    const std::span posted(*post.path);
    QVErrorAnalytics::sendErrorMessage(fmt::format(
        "QVNotification: a listener of '{}' takes other arguments than '{}' carries, and is not "
        "called",
        fmt::join(posted.first(post.reached), "."), fmt::join(posted, ".")));
}

void QVNotification::deliver(SignalPath path, Post& post) const {
    const auto root = root_;
    post.path = &path;
    for (std::size_t length = 1; length <= path.size(); ++length) {
        post.reached = length;
        const Node* node = root->find(std::span(path).first(length));
        if (!node) return;
        const std::vector newestFirst(node->listeners.rbegin(), node->listeners.rend());
        for (const auto& listener : newestFirst) {
            if (!listener->connected) continue;
            if (listener->safe) {
                QVSafeCall::safeCall(listener->receiver, post);
            } else {
                listener->receiver(post);
            }
        }
    }
}

}  // namespace qv
