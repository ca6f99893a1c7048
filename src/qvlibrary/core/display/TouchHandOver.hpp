#pragma once

#include <functional>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

using TouchListener = std::function<bool(const TouchEvent&)>;

namespace QVUtil {

/// Whether a moving finger has strayed so far from its start that it means to scroll.
bool isOutOfBoundsForScroll(const TouchEvent& event);

/// Cancels the touch for its target and sends it on, in its phase, to another. Gives the answer of
/// the former.
bool delegateTouchToNewTarget(const TouchEvent& event, DisplayObject& newTarget);

/// The listener for an item of a list, which hands a straying touch over to the scroll area unless
/// that says `isScrollDisabled()`.
template <class ScrollTarget>
TouchListener newTouchEventListenerForScrollListObjects(ScrollTarget& scrollTarget,
                                                        TouchListener itemListener) {
    return [weakTarget = weakRefTo(scrollTarget),
            itemListener = std::move(itemListener)](const TouchEvent& event) {
        const auto target = weakTarget.lock();
        bool scrolls = target && isOutOfBoundsForScroll(event);
        if constexpr (requires { target->isScrollDisabled(); }) {
            scrolls = scrolls && !target->isScrollDisabled();
        }
        return scrolls ? delegateTouchToNewTarget(event, *target) : itemListener(event);
    };
}

}  // namespace QVUtil

/// Makes buttons let go of their touch, by a made-up one far below them. Newer code calls the
/// button's `loseFocus`.
void depressButton(const std::vector<Ref<DisplayObject>>& buttons,
                   TouchPhase phase = TouchPhase::moved);

inline void depressButton(DisplayObject& button, TouchPhase phase = TouchPhase::moved) {
    depressButton({button.ref()}, phase);
}

}  // namespace qv
