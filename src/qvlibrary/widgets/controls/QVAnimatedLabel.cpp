/*
 * Puts an optional shadow and a text into one group, so that a single transition moves, scales and
 * fades both.
 */
#include "qvlibrary/widgets/controls/QVAnimatedLabel.hpp"

#include "qvlibrary/style/Texts.hpp"

namespace qv {

QVAnimatedLabel::QVAnimatedLabel() : QVAnimatedLabel(Params{}) {}

QVAnimatedLabel::QVAnimatedLabel(const Params& params) {
    // Added first, so that it lies behind the text.
    if (params.shadowStyle) {
        put(newText({.style = params.shadowStyle, .label = params.label}), params.shadowOffset.x,
            params.shadowOffset.y);
    }
    put(newText({.style = params.defaultStyle, .label = params.label}));
    setPosition(params.x, params.y);
}

// The rise is relative to the present place: from y 200 it ends at 180, and played again at 160.
// The callback of a replaced animation is dropped without being run.
void QVAnimatedLabel::play(Action callback) {
    callback_ = std::move(callback);
    const TransitionParams rise{.y = y() - 20,
                                .xScale = 1.2,
                                .yScale = 1.2,
                                .alpha = 0,
                                .time = 500ms,
                                .transition = easing::inQuad,
                                .onComplete = [this] { onCompleteAnimation(); }};
    startTransition("rise", ownTweens().to(*this, rise));
}

void QVAnimatedLabel::stop() {
    cancelAllTransitions();
    onCompleteAnimation();
}

}  // namespace qv
