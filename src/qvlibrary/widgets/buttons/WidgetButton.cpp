/*
 * Builds a button from its completed options and turns touches into looks and callbacks. The body
 * is made first and the label placed by its guides, except for a text-only button, whose body is
 * made from the label. Each touch goes through `onTouch` to `follow`, which changes the look,
 * takes or releases the stage focus and runs the callbacks for single phases; `onTouch` then sees
 * to `onEvent`. The callbacks for single phases run only where `onEvent` is not set, and `onEvent`
 * only where neither `onPress` nor `onRelease` is.
 */
#include "qvlibrary/widgets/buttons/WidgetButton.hpp"

#include "engine/base/Numbers.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/Transition.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/style/legacy/QVUI.hpp"
#include "qvlibrary/style/text/ShadowText.hpp"
#include "qvlibrary/widgets/buttons/ButtonBody.hpp"

namespace qv {

WidgetButton::WidgetButton(ButtonOptions options)
    : Widget(options.id, Type::button),
      callbacks(std::move(options.callbacks)),
      labelScale(options.labelScale),
      labelAlign_(options.labelAlign),
      labelXOffset_(options.labelXOffset),
      isEnabled_(options.isEnabled),
      state_(options.state) {
    const auto& theme = require<ButtonTheme>();
    // The members above were copied from the options as given, so what the theme fills in reaches
    // only the code below. `addLabel` relies on this step, as it dereferences the font and the
    // label colour without a check.
    options = theme.complete(std::move(options));
    setAnchorChildren(true);

    if (!options.textOnly) body_ = newButtonBody(*this, options, theme);
    if (body_ || options.textOnly) {
        addLabel(options);
        if (options.textOnly) body_ = newTextOnlyBody(label_);
        // Has to come before `alignLabel`, which measures the label at the scale set here.
        show(ButtonLook::normal);
        if (!options.textOnly) label_->setY(body_->labelGuides().y + options.labelYOffset);
        alignLabel();
        if (options.extraContent) addExtraContent(*options.extraContent);
        touch.add([this](const TouchEvent& event) {
            if (isEnabled_) onTouch(event);
            return true;
        });
    }
    placeWidget(*this, options.place);
}

// Defined here because the header only declares `ButtonBody`, and `unique_ptr` needs the whole
// type to delete it.
WidgetButton::~WidgetButton() = default;

void WidgetButton::addLabel(const ButtonOptions& options) {
    labelColor_ = *options.labelColor;
    const TextObject::Params text{.text = options.label,
                                  .width = options.labelWidth.value_or(0),
                                  .height = options.labelHeight.value_or(0),
                                  .font = *options.font,
                                  .fontSize = options.fontSize,
                                  .align = options.labelAlign};
    if (options.emboss) {
        label_ = add<ShadowText>(
            text, ShadowText::Shadow{.offsets = {{0, 1}},
                                     .color = QVUI::highlightFor(labelColor_.normal)});
    } else {
        label_ = put(makeText(text));
    }
}

// Works out the x of the label's centre from the guides of the body. With a left guide at 10, a
// label 80 wide at scale 0.5 has a half width of 20 and goes to 30, plus the offset. A label that
// is itself the view has no body to be aligned in and stays put. Run again after each change of
// text, as the width changes with it.
void WidgetButton::alignLabel() {
    if (&view() == label_.get()) return;
    const auto guides = body_->labelGuides();
    const double halfWidth = label_->width() * std::abs(label_->xScale()) / 2;
    double x = guides.center;
    if (labelAlign_ == TextAlign::left) x = guides.left + halfWidth;
    if (labelAlign_ == TextAlign::right) x = guides.right - halfWidth;
    label_->setX(x + labelXOffset_);
}

void WidgetButton::addExtraContent(const ExtraContent& content) {
    ensure(content.normal.group, "ERROR: widget.newButton: extraContent needs its default group");
    const auto holder = make<Group>();
    holder->setPosition(body_->center());
    const auto take = [&](const ButtonExtra& extra) {
        return holder->put(extra.group, extra.xOffset, extra.yOffset);
    };
    if (content.over.group) {
        extras_.over = take(content.over);
        // The constructor has already called `show`, so the released look has to be set by hand
        // here. Without an `over` group the normal one shows in both looks.
        extras_.over->setVisible(false);
    }
    extras_.normal = take(content.normal);
    // `zIndex` counts from 1 and the insertion from 0, so 1 puts the content behind all other
    // children. Without it the content goes on top.
    insert(content.zIndex ? *content.zIndex - 1 : numChildren(), holder);
}

void WidgetButton::setLabel(std::string text) {
    if (!label_) return;
    label_->setText(std::move(text));
    alignLabel();
}

void WidgetButton::setLabel(double number) {
    setLabel(formatNumber(number));
}

DisplayObject& WidgetButton::view() {
    return body_ ? body_->view() : *this;
}

void WidgetButton::setFillColor(const Color& color) {
    if (body_) body_->setFillColor(color);
}

void WidgetButton::setStrokeColor(const Color& color) {
    if (body_) body_->setStrokeColor(color);
}

// Needs both a body and a label. The touch listener exists only where there are both, and
// `loseFocus` checks the body before it calls this.
void WidgetButton::show(ButtonLook look) {
    pressedState_ = look;
    body_->show(look);
    label_->setFillColor(labelColor_[look]);
    label_->setScale(labelScale[look].xScale, labelScale[look].yScale);
    if (extras_.over) {
        extras_.over->setVisible(look == ButtonLook::over);
        extras_.normal->setVisible(look == ButtonLook::normal);
    }
}

void WidgetButton::fadeLabel(double alpha) {
    fade_ = tweenTo(*label_, {.alpha = alpha, .time = 50ms});
}

void WidgetButton::showTouched(ButtonLook look) {
    show(look);
    if (require<ButtonTheme>().flat) fadeLabel(look == ButtonLook::over ? 0.5 : 1);
}

// Ends a press without running a callback. As `isFocus_` is then false, `follow` ignores the moves
// and the end of that touch.
void WidgetButton::loseFocus() {
    if (!body_) return;
    show(ButtonLook::normal);
    releaseTouch();
    if (body_->isShape() && require<ButtonTheme>().alphaFade) fadeLabel(1);
}

void WidgetButton::releaseTouch() {
    isFocus_ = false;
    require<Stage>().releaseFocus(*this);
}

void WidgetButton::onTouch(const TouchEvent& touchEvent) {
    // A shape is hit only within the body itself; other bodies count the whole group, with label
    // and extra content.
    const DisplayObject& area = body_->isShape() ? view() : *this;
    ButtonEvent event{touchEvent, this, area.contentBounds().contains(touchEvent.position())};
    event.target = this;
    follow(event);

    if (callbacks.onPress || callbacks.onRelease) return;
    // Changed only after `follow` and only in the local copy: a finger lifted outside reaches
    // `onEvent` as cancelled.
    if (event.phase == TouchPhase::ended && !event.withinBounds) {
        event.phase = TouchPhase::cancelled;
    }
    callbacks.onEvent(event);
}

void WidgetButton::follow(const ButtonEvent& event) {
    const auto notify = [&](const ButtonCallback& callback) {
        if (!callbacks.onEvent) callback(event);
    };
    if (event.phase == TouchPhase::began) {
        showTouched(ButtonLook::over);
        notify(callbacks.onPress);
        // The callback may have removed the button, which must not take the focus of the stage
        // then.
        if (!isLive()) return;
        require<Stage>().setFocus(*this, event.id);
        isFocus_ = true;
    } else if (isFocus_ && event.phase == TouchPhase::moved) {
        const auto look = event.withinBounds ? ButtonLook::over : ButtonLook::normal;
        // Moves that stay on the same side of the edge do not set the look again.
        if (look != pressedState_) showTouched(look);
        notify(callbacks.onDrag);
    } else if (isFocus_) {
        if (event.withinBounds) notify(callbacks.onRelease);
        showTouched(ButtonLook::normal);
        releaseTouch();
    }
}

}  // namespace qv
