#pragma once

#include "engine/display/Sprite.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

inline Ref<Sprite> newSprite(const Ref<const ImageSheet>& sheet,
                             std::vector<SpriteSequence> sequences) {
    return make<Sprite>(sheet, std::move(sequences));
}

/// Has the sprite remove itself at a phase. The callback hears every event of the sprite first.
inline void addSelfRemoveToSprite(Sprite& sprite,
                                  SpriteEvent::Phase phase = SpriteEvent::Phase::loop,
                                  std::function<void(const SpriteEvent&)> callback = {}) {
    sprite.sprite.add([&sprite, phase, callback = std::move(callback)](const SpriteEvent& event) {
        if (callback) callback(event);
        if (event.phase == phase) sprite.removeSelf();
    });
}

}  // namespace qv
