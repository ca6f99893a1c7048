/*
 * Touches buttons at chosen points and compares the string of names that their callbacks append,
 * so each expected string fixes both which callbacks run and in what order. Most tests put the
 * button on one shared point, send touches through the engine, and take the string, which also
 * empties it for the next check. Later tests build ready-made button kinds on the same base and
 * look at their visible pictures and labels instead.
 */
#include "engine/input/Touches.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/StyleTest.hpp"
#include "qvlibrary/widgets/kit/ButtonBasic.hpp"
#include "qvlibrary/widgets/kit/ButtonMultiState.hpp"
#include "qvlibrary/widgets/kit/ButtonOld.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

constexpr Vec2 kOn{100, 100};
// The exact corner of a 40 by 20 button centred on (100, 100), which still counts as inside.
constexpr Vec2 kEdge{120, 110};
constexpr Vec2 kOff{200, 200};

class ButtonKitTest : public StyleTest {
protected:
    KitCallback note(std::string name) {
        // The name is copied into the callback, which may outlive the argument. The trailing space
        // separates the entries.
        return [this, name] { calls += name + " "; };
    }

    std::string taken() { return std::exchange(calls, {}); }

    /// A button of 40 by 20 on `kOn` that notes all it does.
    Ref<KitButton> newNotingButton() {
        auto button = make<KitButton>();
        button->setPosition(kOn);
        QVButton::addFeaturesTo(
            *button, {.width = 40,
                      .height = 20,
                      .graphics = {.pressing = note("down"), .released = note("up")},
                      .action = {note("press"), note("drag"), note("enter"), note("leave"),
                                 note("inside"), note("outside"), note("cancel")}});
        return button;
    }

    // Must be called before the button is made, so that the button lies in front. The listener
    // notes every phase, so a tap that gets through counts twice.
    void addSomethingBeneath() {
        make<Rect>(kOn.x, kOn.y, 40, 20)->touch.add([this](const TouchEvent&) {
            calls += "beneath ";
            return true;
        });
    }

    static ButtonOldStyle oldStyle() { return {SpriteSheet(makeColorSheet()), "red", "green"}; }

    std::string calls;
};

TEST_F(ButtonKitTest, RunsLooksAndActionsInOrderAlongEachPath) {
    newNotingButton();
    // Leaving restores the look before it reports the leave, and that move gives no drag. A
    // release outside then needs no second "up". In the last path the finger lands off the button
    // and slides onto it, which presses it and also counts as a drag.
    const std::pair<std::vector<Vec2>, std::string> paths[] = {
        {{kOn}, "down press inside up "},
        {{kOn, kEdge}, "down press drag inside up "},
        {{kOn, kOff, kOff * 2}, "down press up leave drag outside "},
        {{kOn, kOff, kOn}, "down press up leave down enter inside up "},
        {{kOff, kOn}, "down press drag inside up "}};
    for (const auto& [path, expected] : paths) {
        touchDown(path.front());
        // The first point was already used for the touch down.
        for (const Vec2 point : std::span(path).subspan(1)) {
            touchMove(point);
        }
        touchUp(path.back());
        EXPECT_EQ(taken(), expected);
    }
}

TEST_F(ButtonKitTest, TheBackKeyIsLockedWhileItIsHeldHoweverTheTouchEnds) {
    // Besides lifting the finger, a cancel, a new setup and a removal must each give the lock
    // back, or the back key would stay dead after the button is gone.
    const std::function<void(KitButton&)> endings[] = {
        [](KitButton&) { touchUp(kOn); },
        [](KitButton& button) { button.qvbutton()->cancelTouch(); },
        [](KitButton& button) { button.qvbutton()->setupInteraction(); },
        [](KitButton& button) { button.removeSelf(); }};
    for (const auto& end : endings) {
        const auto button = newNotingButton();
        touchDown(kOn);
        EXPECT_TRUE(backKey().isLocked());
        end(*button);
        step();
        EXPECT_FALSE(backKey().isLocked());
        // Three of the endings leave the finger down, so it is lifted here before the next round
        // touches again.
        touchUp(kOn);
        button->removeSelf();
    }
}

TEST_F(ButtonKitTest, ACancelEndsTheTouchAndTheFingerMayPressAgain) {
    const auto button = newNotingButton();
    QVButton& kit = *button->qvbutton();
    // Without a touch, the cancel action still runs, but no look changes.
    kit.cancelTouch();
    EXPECT_EQ(taken(), "cancel ");

    touchDown(kOn);
    // A cancel for another touch's id leaves the current one alone.
    kit.cancelTouch(TouchEvent{.id = 99});
    EXPECT_EQ(kit.getTouchState(), true);
    kit.cancelTouch();
    // An empty state means that no touch is held, as opposed to true for a finger that is down on
    // the button.
    EXPECT_EQ(kit.getTouchState(), std::nullopt);
    // The finger was never lifted, so its next move presses the button afresh.
    touchMove(kEdge);
    EXPECT_EQ(taken(), "down press cancel up down press drag ");
}

TEST_F(ButtonKitTest, WhatItDoesNotHandleGoesToWhatLiesBeneath) {
    // The second finger has to arrive as a touch of its own.
    require<Touches>().setMultitouch(true);
    addSomethingBeneath();
    const auto button = newNotingButton();
    touchDown(kOn, 1);
    touchDown(kOn, 2);
    touchUp(kOn, 2);
    touchUp(kOn, 1);
    // The button follows the first finger; both phases of the second pass through to the
    // rectangle.
    EXPECT_EQ(taken(), "down press beneath beneath inside up ");

    button->qvbutton()->setActive(false);
    tapAt(kOn);
    EXPECT_EQ(taken(), "beneath beneath ");

    button->qvbutton()->setActive(true);
    // The event callback's result decides whether the touch is handled: with false, the press
    // still runs and the touch then goes on beneath.
    button->config.action.onEvent = [](KitButton&, const TouchEvent&) { return false; };
    touchDown(kOn);
    EXPECT_EQ(taken(), "down press beneath ");
}

TEST_F(ButtonKitTest, TheBoundsFollowTheButtonsScaleAndTheTouchArea) {
    const auto button = newNotingButton();
    // The button already has its features, so this second size has no effect. Scaled by 2, the
    // area is 80 wide and its offset of 20 becomes 40, giving x from 100 to 180. With a width of
    // 500, 99 would be inside too.
    QVButton::addFeaturesTo(*button, {.width = 500, .height = 500});
    button->setScale(2);
    button->qvbutton()->setTouchAreaPosition(20, 0);
    EXPECT_TRUE(button->qvbutton()->isInBounds({179, 100}));
    EXPECT_FALSE(button->qvbutton()->isInBounds({99, 100}));
}

TEST_F(ButtonKitTest, ABasicButtonDarkensAndShrinksWhilePressed) {
    const auto button = make<ButtonBasic>(
        ButtonBasic::Params{.contents = [](KitButton&) { return newImage(frame("red")); },
                            .onRelease = note("release"),
                            .onEvent = note("event")});
    button->setPosition(kOn);
    touchDown(kOn);
    // Pressing multiplies the picture's size by 0.9, from 10 to 9, and the release brings it back.
    EXPECT_EQ(button->contents()->fillColor(), Color::grey(0.75));
    EXPECT_EQ(button->contents()->contentWidth(), 9);
    touchUp(kOn);
    EXPECT_EQ(button->contents()->contentWidth(), 10);
    // On the way up, the release callback runs before the event callback.
    EXPECT_EQ(taken(), "event release event ");
}

TEST_F(ButtonKitTest, AnOldButtonSwapsPicturesLabelsAndExtraContent) {
    ButtonOldStyle style = oldStyle();
    style.labelColor.over = kBlue;
    style.pressedLabelYOffset = 2;
    const auto button =
        make<ButtonOld>(ButtonOld::Params{.style = style,
                                          .extraContent = {{newImage(frame("blue"))}},
                                          .onRelease = note("release"),
                                          .onReleaseInBounds = note("other")});
    button->setPosition(kOn);
    button->setLabel("7");
    EXPECT_THAT(visibleFrames(), ElementsAre("red", "blue"));
    touchDown(kOn);
    EXPECT_THAT(visibleFrames(), ElementsAre("green", "blue"));
    // One label shows at a time, though setLabel gave the text to the pressed one as well.
    EXPECT_THAT(visibleTexts(), ElementsAre("7"));
    EXPECT_EQ(button->labels().over->y(), 2);
    touchUp(kOn);
    EXPECT_EQ(taken(), "release ");
}

TEST_F(ButtonKitTest, ACompatibleButtonIsTheTargetOfItsEvents) {
    DisplayObject* target = nullptr;
    const auto button = ButtonOld::compatible(
        {.style = oldStyle()},
        {kOn.x, kOn.y, [&](const TouchEvent& event) { target = event.target; }});
    // A disabled button must not call the listener, so the target is still null after the first
    // tap.
    button->setEnabled(false);
    tapAt(kOn);
    EXPECT_EQ(target, nullptr);
    button->setEnabled(true);
    tapAt(kOn);
    EXPECT_EQ(target, button.get());
}

TEST_F(ButtonKitTest, AMultiStateButtonChangesItsBaseUnderTheFinger) {
    // Builds a base without touch handling of its own; its release notes the name of its pressed
    // picture, which tells the two states apart.
    const auto base = [this](const char* over) {
        return [this, over](ButtonMultiState&) {
            ButtonOldStyle style = oldStyle();
            style.overImage = over;
            return make<ButtonBaseOld>(ButtonOld::Params{.style = style, .onRelease = note(over)});
        };
    };
    // A complete button brings its own touch handling, which clashes with that of the multi-state
    // button and is refused.
    const auto variant = [](ButtonMultiState&) {
        return make<ButtonOld>(ButtonOld::Params{.style = oldStyle()});
    };
    const auto button = make<ButtonMultiState>(ButtonMultiState::Params{
        40, 20, {{"a", base("green")}, {"b", base("blue")}, {"bad", variant}}, "a"});
    button->setPosition(kOn);

    touchDown(kOn);
    // The new base appears pressed at once because the finger is still down, and the release then
    // goes to it and not to the base that was touched.
    button->setState("b");
    EXPECT_THAT(visibleFrames(), ElementsAre("blue"));
    EXPECT_EQ(ButtonMultiState::of(*button->current()), button.get());
    touchUp(kOn);
    EXPECT_THAT(visibleFrames(), ElementsAre("red"));
    EXPECT_EQ(taken(), "blue ");
    EXPECT_THAT(refusal([&] { button->setState("bad"); }),
                HasSubstr(R"(button state "bad" has a qvbutton field)"));
}

TEST_F(ButtonKitTest, ALivingBaseFollowsItsMultiStateButton) {
    struct LivingBase : KitButton, QVGameObject {};
    const auto button = make<ButtonMultiState>(ButtonMultiState::Params{
        .stateBuilders = {{1, [](ButtonMultiState&) { return make<LivingBase>(); }}},
        .initialState = 1});
    const auto current = [&] { return std::static_pointer_cast<LivingBase>(button->current()); };
    // Holding this reference lets the test read the old base's state after it has been replaced.
    const auto first = current();
    EXPECT_EQ(first->gameObject_state(), LifeState::dead);
    button->gameObject_start();
    button->gameObject_pause();
    EXPECT_EQ(first->gameObject_state(), LifeState::paused);
    // Setting the current state again still builds a new base. The old one dies, and the new one
    // is brought to the paused state of its button.
    button->setState(1);
    EXPECT_EQ(first->gameObject_state(), LifeState::dead);
    EXPECT_EQ(current()->gameObject_state(), LifeState::paused);
}

}  // namespace
}  // namespace qv
