/*
 * Replaced or disconnected release actions run only once the handle holds its new state, so they
 * may touch it again.
 */
#include "engine/base/Connection.hpp"

namespace engine {

Connection& Connection::operator=(Connection&& other) noexcept {
    // The inner exchange empties `other` first, so assigning a handle to itself keeps its
    // registration.
    const Connection previous(std::exchange(release_, std::exchange(other.release_, {})));
    return *this;
}

void Connection::disconnect() {
    callIfSet(std::exchange(release_, {}));
}

}  // namespace engine
