/*
 * Covers the parts of the desktop window that need no real window. Keys and mouse presses go into
 * Fingers, which turns them into touches that a listener writes down as text. Pacer is fed made-up
 * clock times and answers with a number of steps, and the viewport is plain arithmetic on sizes.
 */
#include <fmt/format.h>

#include "desktop/window/Fingers.hpp"
#include "desktop/window/Pacer.hpp"
#include "desktop/window/Window.hpp"
#include "engine/display/Screen.hpp"
#include "engine/input/Touches.hpp"
#include "support/EngineTest.hpp"

namespace desktop {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Key = Fingers::Key;

class FingersTest : public support::EngineTest {
protected:
    void onLaunch() override {
        Runtime::current().provide<Screen>(PixelSize{640, 1136});
        require<Touches>().touch.add([this](const TouchEvent& event) {
            // Indexed by the phase's number, so the order must match the enum's; at() throws for a
            // phase beyond the four.
            constexpr std::array kPhases{"began", "moved", "ended", "cancelled"};
            heard_.push_back(fmt::format("{} {:.0f} {:.0f}",
                                         kPhases.at(static_cast<std::size_t>(event.phase)), event.x,
                                         event.y));
            return true;
        });
    }

    std::vector<std::string> touchesIn(int steps) {
        for (int i = 0; i < steps; ++i) {
            fingers.advance();
            step();
        }
        // Handing over the list also empties it, so each call returns the touches of its own steps
        // alone.
        return std::exchange(heard_, {});
    }

    Fingers fingers;

private:
    std::vector<std::string> heard_;
};

TEST_F(FingersTest, ANewKeyEndsTheOneBeforeUnlessMultitouchIsOn) {
    fingers.press(Key::leftCorner);
    EXPECT_THAT(touchesIn(2), ElementsAre("began 50 424", "moved 50 424"));
    fingers.press(Key::rightCorner);
    fingers.release(Key::leftCorner);
    // The new key has already ended the left corner's touch, so releasing that key adds no second
    // "ended".
    EXPECT_THAT(touchesIn(1), ElementsAre("ended 50 424", "began 270 424"));

    require<Touches>().setMultitouch(true);
    fingers.moveMouse({1, 1});
    fingers.press(Key::center);
    fingers.pressMouse({5, 5});
    fingers.release(Key::rightCorner);
    // With multitouch on, the right corner ends by its own release. Moving the mouse with no
    // button down leaves no touch.
    EXPECT_THAT(touchesIn(3), ElementsAre("began 160 240", "began 5 5", "ended 270 424"));
}

TEST_F(FingersTest, AnArrowSwipesToTheEndHoweverBrieflyItIsPressed) {
    fingers.press(Key::swipeUp);
    fingers.release(Key::swipeUp);
    // The release comes before the first step, yet the swipe still goes from 240 to 180 by 20 a
    // step and ends there.
    EXPECT_THAT(touchesIn(9), ElementsAre("began 160 240", "moved 160 220", "moved 160 200",
                                          "moved 160 180", "ended 160 180"));
}

TEST_F(FingersTest, PedallingGoesAnticlockwiseAndOnFromWhereItStopped) {
    fingers.press(Key::pedal);
    EXPECT_THAT(touchesIn(2), ElementsAre("began 210 361", "moved 209 351"));
    fingers.release(Key::pedal);
    fingers.press(Key::pedal);
    // The second press begins at 209 351, where the first ended, and not back at 210 361.
    EXPECT_THAT(touchesIn(2), ElementsAre("ended 209 351", "began 209 351", "moved 206 341"));
}

TEST(PacerTest, StepsSixtyTimesASecondOnAnyDisplayAndLetsAStallGo) {
    for (const double rate : {20.0, 30.0, 50.0, 59.94, 60.0, 75.0, 144.0}) {
        Pacer pacer({});
        int steps = 0;
        // Ten seconds of frames at this rate, so about 600 steps are due: at 20 frames a second,
        // each frame owes three.
        for (int frame = 0; frame < rate * 10; ++frame) {
            steps += pacer.takeSteps(Pacer::Clock::time_point(
                std::chrono::round<Pacer::Clock::duration>(Seconds(frame / rate))));
        }
        EXPECT_NEAR(steps, 600, 3) << rate;

        const Pacer::Clock::time_point muchLater(1min);
        // Some fifty seconds have passed since the last frame, but the steps are capped and the
        // rest are forgotten, so 17 ms later just one is due.
        EXPECT_EQ(pacer.takeSteps(muchLater), Pacer::kMostSteps);
        EXPECT_EQ(pacer.takeSteps(muchLater + 17ms), 1);
    }
}

TEST(ViewportTest, KeepsTheScreensShapeInTheMiddleOfTheWindow) {
    // At full height the picture is 320 wide, and the 680 left over is split into 340 on each
    // side. The next case leaves 80 in height, 40 above and 40 below.
    EXPECT_THAT(fitInto({1000, 480}, {640, 960}), FieldsAre(340, 0, PixelSize{320, 480}));
    EXPECT_THAT(fitInto({1280, 2000}, {640, 960}), FieldsAre(0, 40, PixelSize{1280, 1920}));
}

}  // namespace
}  // namespace desktop
