/*
 * Runs a cool-down as a two-state machine over a state button and a masked fill. The input `delay`
 * enters the disabled state, which shows the fill and starts its sweep; the end of the sweep sends
 * `restore`, which leads back to the enabled state. No separate timer measures the cool-down, so
 * pausing the sweep also holds back the return to enabled.
 */
#include "qvlibrary/widgets/buttons/QVTimedButton.hpp"

#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/widgets/bars/FillStart.hpp"

namespace qv {
namespace {

constexpr auto kSweep = "sweep";
constexpr int kEnabledLook = 0;
constexpr int kDisabledLook = 1;

}  // namespace

QVTimedButton::QVTimedButton(const Params& params)
    : delayTime(params.delayTime),
      finalPosition_{params.fillFinalOffsetX, params.fillFinalOffsetY},
      machine_(*this, coolDown()) {
    // The order has to match `kEnabledLook` and `kDisabledLook`. With a single look,
    // `setState(kDisabledLook)` finds no position 1 and leaves the first one showing.
    std::vector<ButtonParams> looks{params.enabledButtonParams};
    if (params.disabledButtonParams) looks.push_back(*params.disabledButtonParams);
    button_ = put(newStateButton({.states = std::move(looks)}), 0, 0);

    fillGroup_ = put(make<Group>(), params.fillOffsetX, params.fillOffsetY);
    fillImage_ = fillGroup_->put(requirePicture("ERROR : QVTimedButton : Cant find fill image",
                                                [&] { return newImage(params.fillImage); }));
    fillGroup_->setMask(loadScaledMask(params.fillMask));
    // The shift depends on the size of the fill, so the image has to exist by now.
    initialPosition_ = Vec2{params.fillInitialOffsetX, params.fillInitialOffsetY} +
                       fillStartShift(params.orientation, fillImage_->contentBounds().size());

    // Comes last because the entry actions use `button_` and `fillGroup_`.
    machine_.resetState();
}

void QVTimedButton::makeDelayAnimation(Action onComplete) {
    // Put back first, since the last sweep left the fill at its end or part of the way.
    fillImage_->setPosition(initialPosition_);
    startTransition(kSweep, ownTweens().to(fillImage_, {.x = finalPosition_.x,
                                                        .y = finalPosition_.y,
                                                        .time = delayTime,
                                                        .onComplete = std::move(onComplete)}));
}

const QVTimedButton::Machine::Definition& QVTimedButton::coolDown() {
    // One table serves all timed buttons, so its actions take the button as an argument and
    // capture nothing.
    static const Machine::Definition definition{
        .initialState = State::enabled,
        .states = {{State::enabled,
                    {.onEnter = [](QVTimedButton& button, auto) { button.enable(); },
                     .transitionTable = {{Input::delay, {State::disabled}}}}},
                   {State::disabled,
                    {.onEnter = [](QVTimedButton& button, auto) { button.disable(); },
                     .transitionTable = {{Input::restore, {State::enabled}}}}}}};
    return definition;
}

void QVTimedButton::enable() {
    // After an early `restore` the sweep is still under way; left alone, it would run on behind
    // the hidden group.
    cancelTransition(kSweep);
    button_->setState(kEnabledLook);
    fillGroup_->setVisible(false);
}

void QVTimedButton::disable() {
    button_->setState(kDisabledLook);
    fillGroup_->setVisible(true);
    makeDelayAnimation([this] { restore(); });
}

}  // namespace qv
