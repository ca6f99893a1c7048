#pragma once

#include "qvlibrary/core/QVStateMachine.hpp"
#include "qvlibrary/motion/ImprovedTransitionControls.hpp"
#include "qvlibrary/widgets/buttons/Buttons.hpp"

namespace qv {

/// A button with a cool-down, during which it shows its disabled look and a fill sweeps across it.
/// It is no game object, so its owner pauses and stops it.
class QVTimedButton : public Group, public ImprovedTransitionControls {
public:
    enum class State { enabled, disabled };

    struct Params {
        ButtonParams enabledButtonParams;
        std::optional<ButtonParams> disabledButtonParams;  ///< Without it the other look stays.
        ImageStyle fillImage;
        std::string fillMask;  ///< The file of a picture that clips the fill.

        double fillInitialOffsetX = 0;  ///< The fill starts its own length before this point.
        double fillInitialOffsetY = -50;
        double fillFinalOffsetX = 0;
        double fillFinalOffsetY = -50;
        double fillOffsetX = 0;  ///< Of the fill and its mask together.
        double fillOffsetY = 0;

        Millis delayTime = 1000ms;
        Vec2 orientation{0, -1};  ///< The way of the sweep; only the signs count.
    };

    explicit QVTimedButton(const Params& params);

    /// Starts a cool-down, unless one is under way.
    void delay() { machine_.transitionWithInput(Input::delay); }

    /// Ends a cool-down at once.
    void restore() { machine_.transitionWithInput(Input::restore); }

    void pause() { pauseAllTransitions(); }
    void resume() { resumeAllTransitions(); }

    /// The fill stays where it is, and the button disabled until `restore`.
    void stop() { cancelAllTransitions(); }

    /// Sweeps the fill from its start, in place of any sweep under way.
    void makeDelayAnimation(Action onComplete = {});

    State state() const { return machine_.state(); }
    QVStateButton& button() const { return *button_; }
    Group& fillGroup() const { return *fillGroup_; }
    DisplayObject& fillImage() const { return *fillImage_; }

    /// Read at each cool-down.
    Millis delayTime;

private:
    enum class Input { delay, restore };
    using Machine = QVStateMachine<QVTimedButton, State, Input>;

    static const Machine::Definition& coolDown();
    void enable();
    void disable();

    Ref<QVStateButton> button_;
    Ref<Group> fillGroup_;
    Ref<DisplayObject> fillImage_;
    Vec2 initialPosition_;
    Vec2 finalPosition_;
    Machine machine_;
};

}  // namespace qv
