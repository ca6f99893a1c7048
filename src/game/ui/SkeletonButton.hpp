#pragma once

#include <functional>
#include <optional>

#include "game/config/Prelude.hpp"
#include "qvlibrary/effects/ButtonSkeleton.hpp"

namespace game::Util {

struct SkeletonButtonParams {
    bool base = false;  ///< Only the look, without touch handling.
    std::optional<double> width;
    std::optional<double> height;
    std::function<Ref<DisplayObject>(QVSkeleton&)> groupBuilder;  ///< What the button shows.
    KitCallback onRelease;
    KitCallback onDrag;
    std::function<bool(KitButton&, const TouchEvent&)> onEvent;
};

/// A button that squashes when it is pressed. The caller inserts and starts it.
Ref<ButtonBaseSkeleton> newSkeletonButton(const SkeletonButtonParams& params);

}  // namespace game::Util
