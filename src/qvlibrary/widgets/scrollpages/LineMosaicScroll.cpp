/*
 * Shows the inertial target, clamped to the window's range, and lets a touch on a wrapped object
 * stop the glide.
 */
#include "qvlibrary/widgets/scrollpages/LineMosaicScroll.hpp"

namespace qv {

LineMosaicScroll::LineMosaicScroll(ScrollPagesBase& scrollPages, LineMosaic& model,
                                   const Config& config)
    : InertialScrollController(scrollPages, model, config.scrollSize, config.startPosition,
                               config.onEnterFrame) {}

TouchListener LineMosaicScroll::newTouchListenerForObjects(TouchListener listener) {
    // The listener may outlive the controller, so it watches it weakly; the wrapped listener is
    // called either way.
    return ScrollController::newTouchListenerForObjects(
        [weak = lifetime_.watch(this), listener = std::move(listener)](const TouchEvent& event) {
            if (const auto self = weak.lock(); self && event.phase == TouchPhase::began) {
                self->setScrollPosition(self->getScrollPosition());
            }
            return listener(event);
        });
}

void LineMosaicScroll::enterFrame() {
    const auto target = advance();
    if (!takeTarget(target)) return;
    const Range range = windowRange();
    // A glide into an end is held there while its velocity runs down: with a bottom of -500, a
    // target of -509 shows -500.
    showPosition(std::clamp(*target, range.bottom, range.top));
}

}  // namespace qv
