/*
 * Ties a corner button to its side, so that one handler can serve both corners and learn which was
 * touched.
 */
#include "game/minigames/frame/CornerButton.hpp"

#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace game {
namespace {

constexpr Vec2 kInset{50, 100};

}  // namespace

Ref<WidgetButton> newCornerButton(Side side, const ButtonStyle& style,
                                  std::function<void(Side, TouchPhase)> onTouch) {
    const auto onEvent = [side, onTouch = std::move(onTouch)](const ButtonEvent& event) {
        onTouch(side, event.phase);
    };
    // Either button lies 50 in from its edge and 100 up from the bottom.
    const double x = side == Side::left ? screenLeft() + kInset.x : screenRight() - kInset.x;
    return newButton(
        ButtonParams{.style = style, .x = x, .y = screenBottom() - kInset.y, .onEvent = onEvent});
}

}  // namespace game
