#pragma once

#include <functional>

#include "game/config/Prelude.hpp"
#include "game/minigames/frame/Side.hpp"
#include "qvlibrary/widgets/buttons/Buttons.hpp"

namespace game {

/// A button under the thumb in a lower corner, which is also where the keys A and D touch. It
/// tells of every event of its touches.
Ref<WidgetButton> newCornerButton(Side side, const ButtonStyle& style,
                                  std::function<void(Side, TouchPhase)> onTouch);

}  // namespace game
