#pragma once

#include <string>

#include "engine/display/DisplayObject.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// What makes a display object a place that latchables travel to, as its second base class. It is
/// found through a physics body, which its owner gives it.
struct Latch {
    std::string latchType;
    bool latchFull = false;  ///< Set by the game when it takes no more latchables.

    /// Null when the object is no latch.
    static const Latch* of(const DisplayObject& object) {
        return dynamic_cast<const Latch*>(&object);
    }
};

/// Any display class as a latch: `make<AsLatch<Circle>>("coin", x, y, radius)`.
template <class Object>
class AsLatch : public Object, public Latch {
public:
    template <class... Args>
    explicit AsLatch(std::string type, Args&&... args)
        : Object(std::forward<Args>(args)...), Latch{std::move(type)} {}
};

}  // namespace qv
