/*
 * Runs a push button that shows one of two looks and follows a single touch from press to release.
 * `onTouch` takes the stage's focus when a touch begins, switches the looks through `setPressed`
 * as it moves, and gives the focus back through `letGo`. `touchId_` marks the touch that is held,
 * and the callbacks hear of the press and of a release inside the button. Labels are rescaled by
 * `fitLabels` whenever the text or the visible look changes.
 */
#include "qvlibrary/style/legacy/LegacyButton.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/style/legacy/QVUI.hpp"

namespace qv {

LegacyButton::LegacyButton(Params params) : params_(std::move(params)) {
    setAnchorChildren(true);
    default_ = addLook(params_.defaultSrc, {params_.defaultX, params_.defaultY});
    over_ = addLook(params_.overSrc, {params_.overX, params_.overY});
    if (params_.overAlpha) over_->setAlpha(*params_.overAlpha);
    over_->scaleBy(params_.overScale, params_.overScale);
    // Hidden before the text is set, because `fitLabels` sizes the labels by the over look while
    // that is visible.
    over_->setVisible(false);
    if (params_.text) setText(*params_.text);
    touching_ = touch.listen([this](const TouchEvent& event) { return onTouch(event); });
    setPosition(params_.x, params_.y);
}

Ref<DisplayObject> LegacyButton::addLook(const Look& look, Size size) {
    const auto* file = std::get_if<std::string>(&look);
    // An object given as a look keeps its own size; the size applies to files only.
    if (!file) return put(std::get<Ref<DisplayObject>>(look));
    ensure(!file->empty(), "ERROR : QVUI : newButton - a button needs both of its looks");
    return size == Size{} ? add<Image>(*file) : add<Image>(*file, size);
}

void LegacyButton::setText(const std::string& text) {
    if (params_.isBitmapFont) {
        setBitmapText(text);
    } else {
        // Plain labels are made anew for each text, so a reference taken earlier from `text()` no
        // longer points to the button's label.
        removeAndReset(highlight_);
        removeAndReset(shadow_);
        removeAndReset(text_);
        if (params_.emboss) {
            highlight_ = addLabel(text, QVUI::highlightFor(params_.textColor), 1.5);
            shadow_ = addLabel(text, QVUI::shadowFor(params_.textColor), -1);
        }
        text_ = addLabel(text, params_.textColor, 0);
    }
    fitLabels();
}

Ref<TextObject> LegacyButton::addLabel(const std::string& text, const Color& color, double shift) {
    // Dividing here cancels the scale that `fitLabels` applies: were the label scale 0.5, a size
    // of 20 would be made at 40 and shown at 20.
    auto label = makeText(
        {.text = text, .font = params_.font, .fontSize = params_.size / QVUI::labelScale()});
    label->setFillColor(color);
    return put(label, params_.offsetX + shift, params_.offsetY + shift);
}

void LegacyButton::setBitmapText(const std::string& text) {
    // A later text reuses the label, so `fontScale` is applied just once and does not compound.
    if (text_) return text_->setText(text);
    text_ = put(QVUI::createBrindle({.fontName = params_.font, .text = text}), params_.offsetX,
                params_.offsetY);
    if (params_.fontScale) text_->setFontSize(text_->fontSize() * *params_.fontScale);
}

void LegacyButton::fitLabels() {
    // The labels grow with the over look: at scale 1.1 over a default of 1, the ratio is 1.1. The
    // test for 0 prevents a division by zero.
    const bool follows = over_->visible() && default_->xScale() != 0;
    const double ratio = follows ? over_->xScale() / default_->xScale() : 1;
    for (const auto& label : {highlight_, shadow_, text_}) {
        if (label) label->setScale(QVUI::labelScale() * ratio);
    }
}

void LegacyButton::setActive(bool active) {
    isActive_ = active;
    // Deactivating during a touch drops it without a release callback.
    if (!active && isFocus()) letGo();
}

void LegacyButton::setSelected(bool selected) {
    isSelected_ = selected;
    setPressed(false);
}

void LegacyButton::setPressed(bool pressed) {
    const auto& resting = isSelected_ ? over_ : default_;
    const auto& held = isSelected_ ? default_ : over_;
    resting->setVisible(!pressed);
    held->setVisible(pressed);
    for (const auto& label : {highlight_, shadow_, text_}) {
        if (label) label->setAlpha(resting->alpha());
    }
    // Must follow the changes of visibility, which it reads.
    fitLabels();
}

bool LegacyButton::onTouch(const TouchEvent& event) {
    if (!isActive_) return false;
    if (event.phase == TouchPhase::began) {
        // A new touch takes over from one still held, whose release is then never reported.
        if (isFocus()) letGo();
        setPressed(true);
        const bool handled = notify(ButtonEvent::Phase::press, event);
        touchId_ = event.id;
        require<Stage>().setFocus(*this, event.id);
        return handled;
    }
    // Passes over other fingers, and every touch while none is held, as an empty `touchId_` equals
    // no id.
    if (touchId_ != event.id) return false;

    const bool inside = contentBounds().contains(event.position());
    if (event.phase == TouchPhase::moved) {
        // Sliding off shows the resting look, and sliding back shows the pressed one again.
        setPressed(inside);
        return false;
    }
    setPressed(false);
    const bool handled =
        event.phase == TouchPhase::ended && inside && notify(ButtonEvent::Phase::release, event);
    letGo();
    return handled;
}

bool LegacyButton::notify(ButtonEvent::Phase phase, const TouchEvent& event) {
    if (params_.onEvent) {
        const Bounds box = contentBounds();
        return params_.onEvent({.id = params_.id,
                                .isActive = isActive_,
                                .target = this,
                                .phase = phase,
                                .x = event.x - box.xMin,
                                .y = event.y - box.yMin});
    }
    const auto& callback = phase == ButtonEvent::Phase::press ? params_.onPress : params_.onRelease;
    // Without a callback the answer is false, so the touch passes on.
    return callback && callback(event);
}

void LegacyButton::letGo() {
    setPressed(false);
    touchId_.reset();
    require<Stage>().releaseFocus(*this);
}

Ref<LegacyButton> QVUI::newButton(LegacyButton::Params params) {
    return make<LegacyButton>(std::move(params));
}

}  // namespace qv
