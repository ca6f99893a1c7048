/*
 * Draws a button from two groups, of which one is visible at a time, and an overlay for whatever
 * both looks share. Content and labels go to a look's own group when the looks differ and to the
 * overlay when they do not. The config is filled last, since a missing size is measured on the
 * finished button.
 */
#include "qvlibrary/widgets/kit/ButtonOld.hpp"

#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/Texts.hpp"

namespace qv {
namespace {

Ref<DisplayObject> newFace(const ButtonOldStyle& style, const std::string& name) {
    return newImage({name, style.sheet, style.width, style.height});
}

KitCallback withButtonAsTarget(Handler<const TouchEvent&> callback) {
    // Takes the event by value, so the new target stays out of the caller's event.
    return [callback = std::move(callback)](KitButton& button, TouchEvent event) {
        event.target = &button;
        callback(event);
    };
}

}  // namespace

ButtonBaseOld::ButtonBaseOld(const Params& params)
    : released_(add<Group>()), pressed_(add<Group>()) {
    released_->insert(newFace(params.style, params.style.defaultImage));
    pressed_->insert(newFace(params.style, params.style.overImage));
    show(ButtonLook::normal);

    const auto overlay = add<Group>();
    addExtraContent(params.extraContent, *overlay);
    addLabels(params.style, params.label, *overlay);
    fillConfig(params);
}

void ButtonBaseOld::addExtraContent(const ExtraContent& content, Group& overlay) {
    const auto putInto = [](Group& holder, const ButtonExtra& extra) {
        if (extra.group) holder.put(extra.group, extra.xOffset, extra.yOffset);
    };
    putInto(*pressed_, content.over);
    // Without content for the pressed look, the normal content goes to the overlay and stays
    // visible during a press.
    putInto(content.over.group ? *released_ : overlay, content.normal);
}

void ButtonBaseOld::addLabels(const ButtonOldStyle& style, const std::string& text,
                              Group& overlay) {
    const auto newLabel = [&](const Color& color) {
        return newText({.style = TextStyle{style.font, style.fontSize, color},
                        .label = text,
                        .width = style.labelWidth,
                        .align = style.labelAlign});
    };
    if (style.labelColor.over) {
        // Each offset falls back by itself: with a label at (10, 1) and only a pressed y of 3, the
        // pressed label lies at (10, 3).
        labels_.over = pressed_->put(newLabel(*style.labelColor.over),
                                     style.pressedLabelXOffset.value_or(style.labelXOffset),
                                     style.pressedLabelYOffset.value_or(style.labelYOffset));
    }
    // A single label must not sit in the released group, or it would vanish during a press.
    Group& holder = labels_.over ? *released_ : overlay;
    labels_.normal =
        holder.put(newLabel(style.labelColor.normal), style.labelXOffset, style.labelYOffset);
}

void ButtonBaseOld::fillConfig(const Params& params) {
    config.width = params.width.value_or(width());
    config.height = params.height.value_or(height());

    config.graphics = {.pressed = [this] { show(ButtonLook::over); },
                       .released = [this] { show(ButtonLook::normal); }};
    // Each effect replaces its swap alone: with only a press effect, release still shows the
    // normal look.
    if (params.pressEffect) config.graphics.pressed = params.pressEffect;
    if (params.releaseEffect) config.graphics.released = params.releaseEffect;

    config.onEvent = params.onEvent;
    config.action = {
        .onPress = params.onPress,
        .onCrossToInBounds = params.onCrossToInBounds,
        .onCrossToOutBounds = params.onCrossToOutBounds,
        .onReleaseInBounds = params.onRelease ? params.onRelease : params.onReleaseInBounds,
        .onReleaseOutBounds = params.onReleaseOutBounds};
    // Unlike `ButtonBaseBasic`, this calls the base's own listener even when the base is a state
    // of another button. It is read from the config at each touch, so a listener set later takes
    // effect.
    config.action.onEvent = [this](KitButton& button, const TouchEvent& event) {
        config.onEvent(button, event);
        return true;
    };
}

void ButtonBaseOld::show(ButtonLook look) {
    released_->setVisible(look == ButtonLook::normal);
    pressed_->setVisible(look == ButtonLook::over);
}

void ButtonBaseOld::setLabel(const std::string& text) {
    labels_.normal->setText(text);
    if (labels_.over) labels_.over->setText(text);
}

Ref<ButtonOld> ButtonOld::compatible(Params params, const Compatible& widget) {
    // An empty callback is not wrapped, so the one already in the params stays. A release callback
    // set here also wins over `onReleaseInBounds`.
    if (widget.onRelease) params.onRelease = withButtonAsTarget(widget.onRelease);
    if (widget.onEvent) params.onEvent = withButtonAsTarget(widget.onEvent);
    auto button = make<ButtonOld>(params);
    button->setPosition(widget.x, widget.y);
    button->setAnchorChildren(true);
    return button;
}

}  // namespace qv
