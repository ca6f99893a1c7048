/*
 * Wraps one display object as a button and shows presses by recolouring and scaling that object.
 * The contents are built before the config is filled, because a missing width or height is
 * measured on them.
 */
#include "qvlibrary/widgets/kit/ButtonBasic.hpp"

namespace qv {

ButtonBaseBasic::ButtonBaseBasic(const Params& params)
    : contents_(put(params.contents(*this), 0, 0)) {
    config.width = params.width.value_or(contents_->contentWidth());
    config.height = params.height.value_or(contents_->contentHeight());
    config.graphics = {
        .pressed = [this, look = params.pressedParams] { show(look.color, look.scale); },
        .released = [this, look = params.releasedParams] { show(look.color, look.scale); }};

    config.onEvent = params.onEvent;
    config.action = {.onPress = params.onPress, .onReleaseInBounds = params.onRelease};
    config.action.onEvent = [this](KitButton& button, const TouchEvent& event) {
        // As a state, this base is handed the multi-state button, whose listener wins; its own is
        // the fallback.
        const KitCallback& listener =
            button.config.onEvent ? button.config.onEvent : config.onEvent;
        listener(button, event);
        return true;
    };
}

void ButtonBaseBasic::show(const Color& color, Scale scale) {
    contents_->setFillColor(color);
    contents_->setScale(scale.xScale, scale.yScale);
}

}  // namespace qv
