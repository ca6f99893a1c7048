/*
 * Operates a direction pad, a power bar, an animated label, radio buttons and pop-ups, and
 * compares what their events and callbacks write to one shared log. Listeners turn each event into
 * a short string, so one comparison covers kind, order and number. Taking the log empties it, and
 * later checks in a test then see just what happened since. Where movement matters, waits are
 * chosen from speed and distance around the moment of arrival.
 */
#include "engine/display/Shapes.hpp"
#include "engine/input/Touches.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/style/StyleTest.hpp"
#include "qvlibrary/widgets/controls/QVAnimatedLabel.hpp"
#include "qvlibrary/widgets/controls/QVDPad.hpp"
#include "qvlibrary/widgets/controls/QVPopUp.hpp"
#include "qvlibrary/widgets/controls/QVPowerBar.hpp"
#include "qvlibrary/widgets/controls/QVRadioButtons.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

using testing::IsEmpty;

class ControlTest : public StyleTest {
protected:
    // Leaves an empty log behind, so repeated checks don't see old entries.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

class DPadTest : public ControlTest {
protected:
    /// With its padding it reaches 30 units from (100, 100).
    Ref<QVDPad> newPad(std::optional<Millis> holdDelayTime = {}) {
        require<Touches>().setMultitouch(true);
        sharedBus().add(kDPadEvent, [this](const DPadEvent& event) {
            // A repeat is sent by the button itself, so the type of the target tells it from a
            // touch on the pad.
            const bool isRepeat = dynamic_cast<DPadButton*>(event.target);
            // Indexed by the phase, so the order must match its enum: pressed, moved, released.
            constexpr const char* kSigns[] = {"+", "~", "-"};
            log.push_back((isRepeat ? "*" : kSigns[static_cast<int>(event.phase)]) + event.button);
        });
        const auto at = [sheet = SpriteSheet(makeColorSheet())](double x, double y) {
            return DPadButton::Params{sheet, "red", "green", x, y};
        };
        return make<QVDPad>(
            QVDPad::Params{.x = 100,
                           .y = 100,
                           .padding = 5,
                           .holdDelayTime = holdDelayTime,
                           .buttons = {at(-20, 0), at(0, -20), at(20, 0), at(0, 20)}});
    }

    // Lies 28 from the centre, past the picture's edge at 25 but within the padding.
    static constexpr Vec2 kLeft{72, 100};
    static constexpr Vec2 kUp{100, 80};
    static constexpr Vec2 kRight{120, 100};
};

TEST_F(DPadTest, TheDiagonalsGoToTheEarlierDirection) {
    const auto pad = newPad();
    // Ties are settled in the order up, right, down, left, so {10, 10} is right and {-10, 10} is
    // down. The last point is one unit beyond the reach of 30, where the pad gives the same as for
    // an id it doesn't have.
    const std::pair<Vec2, const char*> cases[] = {{{0, 0}, kDPadUp},      {{10, -10}, kDPadUp},
                                                  {{10, 10}, kDPadRight}, {{-10, 10}, kDPadDown},
                                                  {{-10, -10}, kDPadUp},  {{-30, 1}, kDPadLeft},
                                                  {{31, 0}, "none"}};
    for (const auto& [offset, id] : cases) {
        EXPECT_EQ(pad->buttonAt(100 + offset.x, 100 + offset.y), pad->button(id)) << id;
    }
}

TEST_F(DPadTest, AFingerSlidesBetweenDirectionsAndKeepsOneOffThePad) {
    newPad();
    touchDown(kLeft);
    touchMove({80, 100});
    touchMove(kUp);
    // Off the pad the finger keeps its last direction and logs no move. Without a hold delay the
    // long wait brings no repeats either.
    touchMove({300, 300});
    wait(1000ms);
    EXPECT_THAT(visibleFrames(), ElementsAre("red", "green", "red", "red"));
    touchUp({300, 300});
    EXPECT_THAT(takeLog(),
                ElementsAre("+kDPadLeft", "~kDPadLeft", "-kDPadLeft", "+kDPadUp", "-kDPadUp"));

    // A touch that began elsewhere presses a direction by sliding onto it.
    drag({200, 100}, kRight, 1);
    EXPECT_THAT(takeLog(), ElementsAre("+kDPadRight", "-kDPadRight"));
}

TEST_F(DPadTest, TheNewestPressRepeatsAfterTheDelay) {
    const auto pad = newPad(300ms);
    touchDown(kRight, 1);
    // No repeat has come after 340 ms, although the delay is 300; two follow by 480 ms.
    wait(340ms);
    EXPECT_THAT(takeLog(), ElementsAre("+kDPadRight"));
    wait(140ms);
    EXPECT_THAT(takeLog(), ElementsAre("*kDPadRight", "*kDPadRight"));

    // The newer press takes the repeats over. Once it lifts, the older one waits its delay again,
    // hence a single repeat of each in 400 ms.
    touchDown(kUp, 2);
    wait(400ms);
    touchUp(kUp, 2);
    wait(400ms);
    EXPECT_THAT(takeLog(), ElementsAre("+kDPadUp", "*kDPadUp", "-kDPadUp", "*kDPadRight"));

    // Releasing everything is silent: it logs no release, ends the repeats, and makes the later
    // lift of the finger count for nothing.
    pad->releaseAllButtons();
    wait(500ms);
    touchUp(kRight, 1);
    EXPECT_THAT(takeLog(), IsEmpty());
    EXPECT_FALSE(pad->button(kDPadRight)->pressed());
}

TEST_F(DPadTest, AButtonStaysPressedUntilItsLastFingerLifts) {
    const auto up = newPad()->button(kDPadUp);
    touchDown(kUp, 1);
    touchDown(kUp, 2);
    EXPECT_THAT(takeLog(), ElementsAre("+kDPadUp"));
    // The second finger's landing logged nothing, but its first move logs a press. Each finger
    // then logs its own release, while the button stays pressed until the last one.
    touchMove({101, 80}, 2);
    touchUp(kUp, 1);
    EXPECT_TRUE(up->pressed());
    touchUp(kUp, 2);
    EXPECT_FALSE(up->pressed());
    EXPECT_THAT(takeLog(), ElementsAre("+kDPadUp", "-kDPadUp", "-kDPadUp"));
}

class PowerBarTest : public ControlTest {
protected:
    /// A leg over its 10 units takes 200 ms.
    Ref<QVPowerBar> newBar(QVPowerBar::Params params = {}) {
        // Each call adds another listener, so a test that reads the log should make a single bar.
        sharedBus().add(kPowerBarEvent, [this](const PowerBarEvent& event) {
            constexpr const char* kPhases[] = {"start", "pause", "resume", "stop"};
            log.push_back(fmt::format("{} {:.0f}", kPhases[int(event.phase)], event.value));
        });
        params.backgroundImage = frame("blue");
        params.markerImage = frame("red");
        params.speed = 0.05;
        return make<QVPowerBar>(params);
    }
};

TEST_F(PowerBarTest, TheOrientationAndTheInsetsGiveTheEndsOfTheRun) {
    // The start takes the left and top insets, the end the right and bottom ones, even across the
    // run. For {0, 1} the half length of 5 gives y from -5 + 2 = -3 to 5 - 4 = 1, and x from 1 to
    // -3.
    const std::tuple<Vec2, Vec2, Vec2> cases[] = {
        {{0, 1}, {1, -3}, {-3, 1}}, {{1, 0}, {-4, 2}, {2, -4}}, {{-1, -1}, {6, 7}, {-8, -9}}};
    for (const auto& [orientation, first, last] : cases) {
        const auto bar = newBar({.markerInsetLeft = 1,
                                 .markerInsetTop = 2,
                                 .markerInsetRight = 3,
                                 .markerInsetBottom = 4,
                                 .orientation = orientation});
        EXPECT_EQ(bar->marker().position(), first);
        bar->setValue(100);
        EXPECT_EQ(bar->marker().position(), last);
        EXPECT_EQ(bar->getValue(), 100);
    }
    // An orientation of zero leaves no distance to measure, and the value must still read 0.
    EXPECT_EQ(newBar({.orientation = {}})->getValue(), 0);
    // Made directly, because newBar would fill in the pictures.
    EXPECT_THAT(refusal([] { make<QVPowerBar>(QVPowerBar::Params{}); }), HasSubstr("background"));
}

TEST_F(PowerBarTest, ARunEndsAfterItsLegsOrAtItsValue) {
    // Four legs of 200 ms end at 800 ms, between the two checks, and an even number of legs ends
    // back at 0.
    const auto bar = newBar({.animationTimes = 4});
    bar->start();
    wait(750ms);
    EXPECT_THAT(takeLog(), ElementsAre("start 0"));
    wait(150ms);
    EXPECT_THAT(takeLog(), ElementsAre("stop 0"));

    // The marker passes 30 on the way out without stopping, turns at 200 ms and meets 30 on the
    // way back at 340 ms. After 300 ms it should read about 50.
    bar->startWithValue(30, 1);
    wait(300ms);
    EXPECT_GT(bar->getValue(), 40) << "on its way back from the far end";
    wait(100ms);
    bar->start(4);
    EXPECT_THAT(takeLog(), ElementsAre("start 0", "stop 30", "stop 30", "start 30"));
}

TEST_F(PowerBarTest, PausingHoldsTheMarkerAndStoppingLeavesIt) {
    const auto bar = newBar();
    bar->start();
    bar->start();
    // Three steps last about 50 ms, a quarter of a leg, hence 25 at the pause and 50 after three
    // more.
    step(3);
    bar->pause();
    wait(500ms);
    bar->resume();
    step(3);
    bar->stop();
    wait(500ms);
    EXPECT_THAT(log, ElementsAre("start 0", "start 0", "pause 25", "resume 25", "stop 50"));
    EXPECT_NEAR(bar->getValue(), 50, 0.01);
}

using AnimatedLabelTest = ControlTest;

TEST_F(AnimatedLabelTest, ItRisesGrowsAndFadesAndCallsBackOnce) {
    const TextStyle style{"trimtide", 20};
    const auto label = make<QVAnimatedLabel>(QVAnimatedLabel::Params{"+5", style, style});
    EXPECT_THAT(visibleTexts(), ElementsAre("+5", "+5"));
    // The second style adds a copy behind the text, shifted by one unit.
    EXPECT_EQ(label->child(0)->position(), (Vec2{-1, 1}));
    label->play([this] { log.emplace_back("done"); });
    wait(550ms);
    // The run is already over, so this stop must not call back a second time.
    label->stop();
    EXPECT_THAT(log, ElementsAre("done"));
    EXPECT_EQ(label->position(), (Vec2{centerX(), centerY() - 20}));
    EXPECT_DOUBLE_EQ(label->xScale(), 1.2);
    EXPECT_EQ(label->alpha(), 0);
}

TEST_F(AnimatedLabelTest, AStopCallsBackAtOnceAndLeavesItWhereItIs) {
    const auto label = make<QVAnimatedLabel>(QVAnimatedLabel::Params{"+5", TextStyle{}});
    EXPECT_EQ(label->numChildren(), 1);
    label->play([this] { log.emplace_back("done"); });
    // Paused at once, the label must not use up any of its run during the next 600 ms.
    label->pause();
    wait(600ms);
    label->resume();
    wait(250ms);
    label->stop();
    EXPECT_THAT(takeLog(), ElementsAre("done"));
    wait(600ms);
    EXPECT_THAT(log, IsEmpty());
    // Checked 600 ms after the stop: 250 ms into a run that ends within 550, three quarters of the
    // alpha was left, and it has stayed.
    EXPECT_NEAR(label->alpha(), 0.75, 0.04);
}

class RadioButtonsTest : public ControlTest {
protected:
    Ref<QVRadioButtons> newRadio(int initialIndex) {
        const auto look = [this, sheet = SpriteSheet(makeColorSheet())](const char* name) {
            return ButtonParams{.style = ButtonStyle{sheet, name, "blue"},
                                .onRelease = [this, name] { log.emplace_back(name); }};
        };
        const auto note = [this](char sign) {
            return
                [this, sign](QVStateButton&, int at) { log.push_back(sign + std::to_string(at)); };
        };
        auto radio = make<QVRadioButtons>(QVRadioButtons::Params{
            std::vector(3, QVRadioButtons::Looks{look("green"), look("red")}),
            {100, 0},
            initialIndex,
            note('+'),
            note('-')});
        radio->setPosition(50, 50);
        return radio;
    }
};

TEST_F(RadioButtonsTest, ATapMovesTheSelectionAndNeverClearsIt) {
    newRadio(1);
    tapAt({250, 50});
    // The old button is reported before the new one, and the tapped look's own release comes last.
    // The initial selection is not reported.
    EXPECT_THAT(takeLog(), ElementsAre("-1", "+3", "red"));
    tapAt({250, 50});
    EXPECT_THAT(takeLog(), ElementsAre("green"));
    EXPECT_THAT(visibleFrames(), ElementsAre("red", "red", "green"));
}

TEST_F(RadioButtonsTest, ItsOwnerMaySelectAgainOrClear) {
    const auto radio = newRadio(0);
    EXPECT_EQ(radio->selectedButtonsCount(), 0);
    radio->selectButton(2);
    // The same button as index 2, since indexes count from 1. Selecting it again reports it off
    // and on. Index 4 does not exist and changes nothing.
    radio->selectButton(*radio->buttons()[1]);
    radio->selectButton(4);
    radio->deselectButton(2);
    EXPECT_THAT(takeLog(), ElementsAre("+2", "-2", "+2"));
    radio->deselectAllButtons();
    // Number 2 is still reported here, even after the deselectButton call above.
    EXPECT_THAT(takeLog(), ElementsAre("-2"));
}

struct NoticePopUp : Group, CleanablePopUp {
    explicit NoticePopUp(Action action) : onClean(std::move(action)) {}
    void clean() override { onClean(); }

    Action onClean;
};

class PopUpTest : public ControlTest {
protected:
    static void define(const std::string& name, PopUpModule<Action> module) {
        require<QVRequire>().defineValue(name, std::move(module));
    }
};

TEST_F(PopUpTest, ItShieldsTheScreenUntilItIsCleanedAndClosed) {
    define("Notice", [](const Action& onClean) { return make<NoticePopUp>(onClean); });
    make<Rect>(10, 10, 20, 20)->tap.add([this](const TapEvent&) {
        log.emplace_back("tap");
        return true;
    });
    const auto noteShown = [this](const char* what) -> Action {
        // Noting the number of children on the stage shows whether the pop-up was still there at
        // the call.
        return [=, this] { log.push_back(what + std::to_string(require<Stage>().numChildren())); };
    };
    auto& popUps = require<QVPopUp>();
    popUps.openPopUp("Notice", noteShown("first "));
    // Opening a second pop-up cleans the first while it is still on the stage beside the
    // rectangle, hence "first 2".
    popUps.openPopUp("Notice", noteShown("second "));
    // The shield swallows this tap; the one after closing reaches the rectangle.
    tapAt({10, 10});
    popUps.closePopUp(noteShown("closed "));
    tapAt({10, 10});
    EXPECT_THAT(log, ElementsAre("first 2", "second 2", "closed 1", "tap"));
}

TEST_F(PopUpTest, AModuleThatGivesNothingLeavesNothing) {
    define("Empty", [](const Action&) { return nullptr; });
    // The return type is spelled out because the body returns nothing from which to deduce it.
    define("Broken", [](const Action&) -> Ref<DisplayObject> { fail("broken"); });
    require<QVPopUp>().openPopUp("Empty", Action{});
    require<QVPopUp>().openPopUp("Missing");
    EXPECT_THAT(console, Contains("Module Empty must return a table object"));
    // A module's own error passes through to the caller, and the stage must still end up empty.
    EXPECT_EQ(refusal([] { require<QVPopUp>().openPopUp("Broken", Action{}); }), "broken");
    EXPECT_EQ(require<Stage>().numChildren(), 0);
}

}  // namespace
}  // namespace qv
