/*
 * Keeps a stack of announced owners, linked through outer_, from which the constructor of a
 * display object claims its own. The constructor here pushes and the destructor pops, so instances
 * must end in the reverse order of their start, as the scopes of nested make() calls do.
 */
#include "engine/display/Construction.hpp"

#include <stdexcept>

#include "engine/base/Runtime.hpp"

namespace engine {
namespace {

struct Constructions {
    Construction* innermost = nullptr;
};

}  // namespace

Construction::Construction(std::shared_ptr<void> owner, std::span<const std::byte> room)
    : owner_(std::move(owner)),
      room_(room),
      outer_(std::exchange(require<Constructions>().innermost, this)) {}

Construction::~Construction() {
    require<Constructions>().innermost = outer_;
}

Ref<DisplayObject> Construction::claim(DisplayObject& object) {
    Construction* current = require<Constructions>().innermost;
    const auto* address = reinterpret_cast<const std::byte*>(&object);
    // The address must lie in the announced room, so an object built elsewhere cannot take this
    // owner. std::less orders even pointers into unrelated storage.
    const bool expected = current && current->owner_ &&
                          !std::less()(address, current->room_.data()) &&
                          std::less()(address, std::to_address(current->room_.end()));
    if (!expected) throw std::logic_error("a display object is made with make<T>()");
    // Emptying owner_ lets an announcement serve a single object.
    return {std::exchange(current->owner_, nullptr), &object};
}

}  // namespace engine
