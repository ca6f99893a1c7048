/*
 * Moves a touch from one object to another, or ends it, by dispatching altered copies of touch
 * events.
 */
#include "qvlibrary/core/display/TouchHandOver.hpp"

#include "engine/base/Console.hpp"
#include "engine/display/Stage.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace qv {

bool QVUtil::isOutOfBoundsForScroll(const TouchEvent& event) {
    constexpr double kScrollDistance = 8;
    // The larger of the two axes counts, not the distance: a move by (6, 6) isn't enough, one by
    // (8, 0) is.
    const Vec2 moved = event.position() - event.start();
    return event.phase == TouchPhase::moved &&
           std::max(std::abs(moved.x), std::abs(moved.y)) >= kScrollDistance;
}

bool QVUtil::delegateTouchToNewTarget(const TouchEvent& event, DisplayObject& newTarget) {
    // The old target hears of the cancellation before the new one gets the touch. Without a target
    // the answer is false.
    const bool handled =
        event.target && event.target->dispatch(event.withPhase(TouchPhase::cancelled));
    newTarget.dispatch(event);
    return handled;
}

void depressButton(const std::vector<Ref<DisplayObject>>& buttons, TouchPhase phase) {
    printText(
        "WARNING : QVUtil : depressButton - depressButton is deprecated, use button:loseFocus() "
        "instead");
    for (const auto& button : buttons) {
        // A whole screen height below the button's lower edge, the touch lies outside its bounds.
        button->dispatch(
            TouchEvent{.phase = phase, .y = button->contentBounds().yMax + screenHeight()});
        require<Stage>().releaseFocus(*button);
    }
}

}  // namespace qv
