#pragma once

#include <memory>
#include <vector>

#include "engine/base/Lifetime.hpp"

namespace engine {

/// A registration or a lock, given back when the handle is destroyed or assigned to.
class [[nodiscard]] Connection {
public:
    Connection() = default;

    /// `release` runs at most once, and must cope with its service being gone.
    explicit Connection(Action release) : release_(std::move(release)) {}

    Connection(Connection&& other) noexcept : release_(std::exchange(other.release_, {})) {}
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { disconnect(); }

    void disconnect();

    /// Whether the handle has something to give back.
    explicit operator bool() const { return static_cast<bool>(release_); }

private:
    Action release_;
};

/// The registrations of one owner, given back together.
class Connections {
public:
    void operator+=(Connection connection) { connections_.push_back(std::move(connection)); }
    void clear() { std::exchange(connections_, {}); }
    bool empty() const { return connections_.empty(); }

private:
    std::vector<Connection> connections_;
};

}  // namespace engine
