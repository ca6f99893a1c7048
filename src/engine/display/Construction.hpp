#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "engine/base/Lifetime.hpp"

namespace engine {

class DisplayObject;

/// Announces the owner of a display object that is about to be built. The owner exists before the
/// object does, so a constructor can already insert its object and hand out references to it.
class Construction {
public:
    Construction(std::shared_ptr<void> owner, std::span<const std::byte> room);
    ~Construction();
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;

    /// Throws when the object is not being built by `make`.
    static Ref<DisplayObject> claim(DisplayObject& object);

private:
    std::shared_ptr<void> owner_;
    std::span<const std::byte> room_;
    Construction* outer_;
};

/// Makes a display object, which is on top of the stage at once. There is no other way to make one.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    struct Owner {
        ~Owner() {
            if (object) std::destroy_at(object);
        }

        T* object = nullptr;
        alignas(T) std::byte room[sizeof(T)];
    };

    const auto owner = std::make_shared<Owner>();
    const Construction construction(owner, owner->room);
    owner->object = new (owner->room) T(std::forward<Args>(args)...);
    return {owner, owner->object};
}

}  // namespace engine
