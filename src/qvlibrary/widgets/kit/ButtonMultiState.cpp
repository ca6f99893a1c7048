/*
 * Presents a row of interchangeable bases as one button with a single touch area. The config's
 * looks and actions are forwarders that look up the present base at each call, so a change of
 * state during a touch takes effect from the next call on. Changing state drops the old base,
 * builds the new one into the content group and gives it the look that fits the finger.
 */
#include "qvlibrary/widgets/kit/ButtonMultiState.hpp"

#include "qvlibrary/core/Assert.hpp"

namespace qv {

ButtonMultiState::ButtonMultiState(Params params)
    : QVGameObject(std::move(params.gameObjectCallbacks), params.gameObjectNotifications),
      stateBuilders_(std::move(params.stateBuilders)),
      currentState_(params.initialState),
      contentGroup_(add<Group>()) {
    config = {.width = params.width, .height = params.height, .onEvent = params.onEvent};
    forwardLooks();
    forwardActions();
    // Needs the size set above for the touch area, and must precede the first state, which asks
    // the kit for the touch state.
    QVButton::addFeaturesTo(*this);
    setState(params.initialState);
}

void ButtonMultiState::forwardLooks() {
    const auto forward = [this](auto look) {
        return [this, look](KitButton&, const TouchEvent& event) {
            // The look is a data member or a member function, and std::invoke takes both. Through
            // toPressed, a state without a pressing look falls back to its own pressed one.
            std::invoke(look, current_->config.graphics)(*current_, event);
        };
    };
    config.graphics = {.pressing = forward(&ButtonGraphics::toPressed),
                       .pressed = forward(&ButtonGraphics::pressed),
                       .releasing = forward(&ButtonGraphics::toReleased),
                       .released = forward(&ButtonGraphics::released)};
}

void ButtonMultiState::forwardActions() {
    for (const auto action :
         {&ButtonActions::onPress, &ButtonActions::onDrag, &ButtonActions::onCrossToInBounds,
          &ButtonActions::onCrossToOutBounds, &ButtonActions::onReleaseInBounds,
          &ButtonActions::onReleaseOutBounds, &ButtonActions::onCancel}) {
        config.action.*action = [this, action](KitButton& button, const TouchEvent& event) {
            (current_->config.action.*action)(button, event);
        };
    }
    config.action.onEvent = [this](KitButton& button, const TouchEvent& event) {
        return current_->config.action.answer(button, event);
    };
}

void ButtonMultiState::setState(const StyleKey& state) {
    // Looked up before the old base goes, so an unknown state changes nothing.
    const auto builder = stateBuilders_.find(state);
    ensure(builder != stateBuilders_.end(),
           "ERROR : QVWidget.ButtonMultiState : no button state {}", state.text());
    // True only for a finger inside; one that has slid out gets the released look, as does no
    // finger.
    const bool held = qvbutton()->getTouchState() == true;
    dropCurrent();

    currentState_ = state;
    const auto base = builder->second(*this);
    if (base->qvbutton()) {
        base->removeSelf();
        fail(
            "ERROR : QVWidget.ButtonMultiState : button state {} has a qvbutton field. Did you "
            "call i.e. ButtonSkeleton.new() instead of ButtonBaseSkeleton.new() ?",
            state.text());
    }
    // Must be in place before the look below runs, since the forwarders go through it.
    current_ = contentGroup_->put(base);
    if (auto* living = dynamic_cast<QVGameObject*>(base.get())) gameObject_insert(*living);
    (held ? config.graphics.pressed : config.graphics.released)(*this, {});
}

void ButtonMultiState::dropCurrent() {
    if (!current_) return;
    if (auto* living = dynamic_cast<QVGameObject*>(current_.get())) {
        gameObject_remove(*living);
        living->gameObject_stop();
    }
    current_->removeSelf();
}

ButtonMultiState* ButtonMultiState::of(const KitButton& base) {
    // A present base sits in the content group, whose parent is the button, hence two steps up.
    return base.parent() ? dynamic_cast<ButtonMultiState*>(base.parent()->parent()) : nullptr;
}

}  // namespace qv
