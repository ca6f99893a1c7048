/*
 * Follows a button through its cool-down: releasing it counts a use and calls delay(), which shows
 * the disabled face while a fill sweeps across, until the enabled face returns. The tests advance
 * the time with wait() and step() and read the state, the visible label and the fill's position.
 */
#include "qvlibrary/style/StyleTest.hpp"
#include "qvlibrary/widgets/buttons/QVTimedButton.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

class TimedButtonTest : public StyleTest {
protected:
    void SetUp() override {
        StyleTest::SetUp();
        const ButtonStyle look{frame("red").sheet, "red", "green"};
        // Reads `button` through `this` when it runs, so the lambda can be made before the button
        // is assigned.
        const auto use = [this] {
            ++uses;
            button->delay();
        };
        button = make<QVTimedButton>(
                     QVTimedButton::Params{
                         .enabledButtonParams = {.style = look, .label = "GO", .onRelease = use},
                         .disabledButtonParams = ButtonParams{.style = look, .label = "WAIT"},
                         .fillImage = frame("blue"),
                         .fillMask = "qvlibrary/QVAssets/QVTimedButton/mask.png"})
                     .get();
        button->setPosition(kPlace);
    }

    static constexpr Vec2 kPlace{100, 100};
    QVTimedButton* button = nullptr;
    int uses = 0;
};

TEST_F(TimedButtonTest, ItTakesNoPressUntilTheSweepHasCrossedIt) {
    tapAt(kPlace);
    EXPECT_THAT(visibleTexts(), ElementsAre("WAIT"));
    wait(500ms);
    EXPECT_NEAR(button->fillImage().y(), -45, 0.4);
    tapAt(kPlace);
    // A delay() during the cool-down does not start it again, and paused time does not count: 500
    // + 400 ms leave it disabled and 150 ms more, 1050 in total, enable it.
    button->delay();
    button->pause();
    wait(500ms);
    button->resume();
    wait(400ms);
    EXPECT_EQ(button->state(), QVTimedButton::State::disabled);
    wait(150ms);
    EXPECT_THAT(visibleTexts(), ElementsAre("GO"));
    EXPECT_FALSE(button->fillGroup().visible());
    tapAt(kPlace);
    EXPECT_EQ(uses, 2);
}

TEST_F(TimedButtonTest, AnEarlyRestoreDoesNotShortenTheNextCoolDownAndAStopHoldsIt) {
    button->delay();
    wait(600ms);
    button->restore();
    button->delay();
    // By the end of this wait 1200 ms have passed since the first delay() and 600 since the
    // second, so a timer left from the first would have enabled the button.
    wait(600ms);
    button->stop();
    wait(2s);
    EXPECT_EQ(button->state(), QVTimedButton::State::disabled);
    button->restore();
    EXPECT_THAT(visibleTexts(), ElementsAre("GO"));
}

TEST_F(TimedButtonTest, ASidewaysSweepStartsAFillWidthBeforeAndNoDelayEndsAtTheNextFrame) {
    const auto sideways = make<QVTimedButton>(QVTimedButton::Params{
        .enabledButtonParams = {.style = ButtonStyle{frame("red").sheet, "red", "green"}},
        .fillImage = frame("blue"),
        .fillMask = "qvlibrary/QVAssets/QVTimedButton/mask.png",
        .delayTime = 0ms,
        .orientation = {1, 0}});
    // A delay of 0 still disables the button at once; the steps below end it.
    sideways->delay();
    EXPECT_EQ(sideways->state(), QVTimedButton::State::disabled);
    EXPECT_EQ(sideways->fillImage().position(), (Vec2{-10, -50}));
    step(2);
    EXPECT_EQ(sideways->state(), QVTimedButton::State::enabled);
    EXPECT_EQ(sideways->fillImage().position(), (Vec2{0, -50}));
}

}  // namespace
}  // namespace qv
