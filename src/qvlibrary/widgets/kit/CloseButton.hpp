#pragma once

#include "engine/display/DisplayObject.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

constexpr double kCloseButtonSize = 44;

/// The library's own close button, for the screens that no game styles.
Ref<DisplayObject> newCloseButton(Action onRelease);

}  // namespace qv
