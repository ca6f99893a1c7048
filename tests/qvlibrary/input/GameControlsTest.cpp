/*
 * Drives three controls with simulated touches and sensor readings and checks the events they
 * announce. Swipes are told to listeners tied to one display object, while the touch and tilt
 * controls speak through the shared bus. The fixtures record what arrives in order, and steps pass
 * between the inputs because a swipe depends on speed and a sensor reading is handled in the next
 * step.
 */
#include "engine/display/Shapes.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/Touches.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/input/controls/QVAccelerometerControl.hpp"
#include "qvlibrary/input/controls/QVSwipe.hpp"
#include "qvlibrary/input/controls/QVTouchControl.hpp"
#include "support/LibraryTest.hpp"
#include "support/Looking.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

using namespace support;
using testing::ElementsAre, testing::IsEmpty;
using Direction = SwipeEvent::Direction;
using enum SwipeEvent::Direction;

class SwipeTest : public LibraryTest {
protected:
    void watch(const SwipeParams& params = {}) {
        // A bare pointer: the Ref is dropped at the end of this line, so the card lives only as
        // long as something else holds it.
        card = make<Rect>(160, 240, 60, 60).get();
        require<QVSwipe>().addSwipeEventListener(*card, params);
        require<QVSwipe>().swipe(*card).add([this](const SwipeEvent& event) {
            EXPECT_EQ(event.target, card);
            swipes.push_back(event.direction);
        });
    }

    std::vector<Direction> stroke(Vec2 travel, int steps) {
        drag({160, 240}, Vec2{160, 240} + travel, steps - 1);
        // Hands over the recorded swipes and empties the list, so that one stroke's result does
        // not run into the next.
        return std::exchange(swipes, {});
    }

    Rect* card = nullptr;
    std::vector<Direction> swipes;
};

// Speed decides, not distance alone: 30 units to the left swipe in 12 steps but not in 30. Each
// axis is judged by itself, x first, so (-50, -60) gives left and up, while the 10 units of (90,
// 10) are too slow to add a down.
TEST_F(SwipeTest, ALiftSwipesOnEachAxisThatWasFastEnough) {
    watch();
    const std::tuple<Vec2, int, std::vector<Direction>> cases[] = {
        {{-30, 0}, 12, {left}},  {{-30, 0}, 30, {}},    {{-50, -60}, 12, {left, up}},
        {{90, 10}, 12, {right}}, {{5, 90}, 12, {down}}, {{0, 0}, 2, {}}};
    for (const auto& [travel, steps, expected] : cases) {
        EXPECT_EQ(stroke(travel, steps), expected) << travel.x << ", " << travel.y;
    }

    // Both events keep the default time, so the travel of 1 takes no time at all. They go straight
    // to the card and not through the stage.
    card->dispatch(TouchEvent{});
    card->dispatch(TouchEvent{.phase = TouchPhase::ended, .x = 1});
    EXPECT_THAT(swipes, ElementsAre(right)) << "any travel in no time is fast enough";
}

// The limit has to be exceeded: from 160 to 200 is exactly 40 and does nothing, 201 swipes without
// waiting for the lift. The swipe also gives up the focus, so the later lift adds nothing.
TEST_F(SwipeTest, PassingALimitSwipesAtOnceAndOnlyOnce) {
    watch({.xLimit = 40});
    // A second call for the same object changes nothing. With a limit of 5, the move to 200 would
    // already have swiped.
    require<QVSwipe>().addSwipeEventListener(*card, {.xLimit = 5});
    touchDown({160, 240});
    touchMove({200, 240});
    EXPECT_THAT(swipes, IsEmpty());
    touchMove({201, 240});
    EXPECT_THAT(swipes, ElementsAre(right));
    EXPECT_FALSE(require<Stage>().focus(1));
    touchUp({170, 220});
    EXPECT_THAT(swipes, ElementsAre(right));
}

TEST_F(SwipeTest, TouchesGoOnBeneathAndAFingerMaySlideIn) {
    int beneath = 0;
    // Made before the card, and so beneath it. It still gets all four events of the drag, although
    // the card listens above it.
    make<Rect>(160, 240, 320, 480)->touch.add([&](const TouchEvent&) { return ++beneath; });
    watch();
    // Begins at x 20, outside the card, whose left edge is at 130. The swipe is still recognized
    // once the finger has come over it.
    drag({20, 240}, {160, 240}, 2);
    EXPECT_THAT(swipes, ElementsAre(right));
    EXPECT_EQ(beneath, 4);
}

// Removal during the first swipe of a lift does not hold back the second: "right" triggers it and
// "down" still arrives. The callbacks themselves stay connected, which is why adding the listener
// again is enough for strokes to be recorded once more.
TEST_F(SwipeTest, AListenerMayBeRemovedFromItsOwnSwipe) {
    watch();
    auto& module = require<QVSwipe>();
    module.swipe(*card).add([&](const SwipeEvent&) { module.removeSwipeEventListener(*card); });
    EXPECT_THAT(stroke({50, 50}, 3), ElementsAre(right, down));
    EXPECT_THAT(stroke({50, 0}, 3), IsEmpty());

    module.addSwipeEventListener(*card);
    EXPECT_THAT(stroke({50, 0}, 3), ElementsAre(right));
    card->removeSelf();
    step();
}

class TouchControlTest : public LibraryTest {
protected:
    using Told = std::pair<TouchPhase, std::optional<Vec2>>;

    std::unique_ptr<QVTouchControl> newControl() {
        // Needed by the test that holds several fingers down at the same time.
        require<Touches>().setMultitouch(true);
        sharedBus().add(kTouchControlEvent, [this](const TouchControlEvent& event) {
            told.emplace_back(event.phase, event.position);
        });
        const auto group = make<Group>();
        group->add<Rect>(50, 50, 100, 100);
        return std::make_unique<QVTouchControl>(QVTouchControl::Params{group.get()});
    }

    std::vector<Told> told;
};

// The first finger has to land on the group, which covers 0 to 100 on both axes; later ones may
// land anywhere. They take over the position without a second "began", and moves of an older
// finger are ignored.
TEST_F(TouchControlTest, ItFollowsTheNewestFingerAlsoOffItsGroup) {
    const auto control = newControl();
    control->activate();
    touchDown({10, 10}, 1);
    touchDown({200, 200}, 2);
    EXPECT_EQ(control->position(), (Vec2{200, 200}));
    touchMove({15, 15}, 1);
    touchMove({210, 200}, 2);
    touchDown({30, 30}, 3);
    // When the newest finger lifts, the one before it takes over at the place where it began,
    // (200, 200), not at (210, 200), where it had moved to.
    touchUp({30, 30}, 3);
    EXPECT_EQ(control->position(), (Vec2{200, 200})) << "where the older finger began";
    touchUp({15, 15}, 1);
    touchUp({220, 200}, 2);
    // With no finger left, a tap off the group starts nothing.
    tapAt({300, 300});
    EXPECT_THAT(told, ElementsAre(Told{TouchPhase::began, {{10, 10}}},
                                  Told{TouchPhase::moved, {{210, 200}}},
                                  Told{TouchPhase::ended, {{220, 200}}}));
}

// Deactivating announces an end even if the control was never active, then without a position.
// While a finger is down it ends at the last known place and frees the focus, so the lift at (30,
// 30) goes unnoticed.
TEST_F(TouchControlTest, ItListensOnlyWhileActiveAndAlwaysAnnouncesItsEnd) {
    const auto control = newControl();
    tapAt({10, 10});
    control->deactivate();
    control->activate();
    touchDown({20, 20});
    control->deactivate();
    EXPECT_FALSE(require<Stage>().focus(1));
    touchUp({30, 30});
    EXPECT_THAT(told, ElementsAre(Told{TouchPhase::ended, {}}, Told{TouchPhase::began, {{20, 20}}},
                                  Told{TouchPhase::ended, {{20, 20}}}));
}

class TiltControlTest : public LibraryTest {
protected:
    // Both axes run from 0 to 200, so a level device stands at 100, and a gravity of 0.5 reaches
    // an edge.
    static QVAccelerometerControl::Params square() {
        return {.xMin = 0, .xMax = 200, .yMin = 0, .yMax = 200, .frequency = 60};
    }

    /// What one reading makes the control announce.
    std::optional<AccelerometerControlEvent> tilt(const AccelerometerEvent& reading) {
        std::optional<AccelerometerControlEvent> told;
        // Held in a local so that the listener ends with this call: its callback writes to a
        // variable on this stack frame. The result is empty if the control announces nothing
        // within the one step.
        const auto listener = sharedBus().listen(kAccelerometerControlEvent,
                                                 [&](const auto& event) { told = event; });
        require<Sensors>().queueReading(reading);
        step();
        return told;
    }
};

// The same reading is used throughout, so only the orientation moves the position. The landscapes
// swap the axes: for landscapeLeft, y 0.125 moves x by 25 and x 0.25 moves y by -50, which gives
// (125, 50).
TEST_F(TiltControlTest, EachSupportedOrientationMapsTheAxesItsOwnWay) {
    using enum Orientation;
    auto params = square();
    params.suportedOrientations = {landscapeRight, landscapeLeft, portraitUpsideDown};
    QVAccelerometerControl control(params);
    control.activate();
    // Portrait is not among the supported orientations. At the start the mapping of
    // landscapeRight, listed first, is used instead; at the end that of portraitUpsideDown, the
    // last supported one, stays in force.
    const std::pair<Orientation, Vec2> cases[] = {{portrait, {75, 150}},
                                                  {landscapeLeft, {125, 50}},
                                                  {portraitUpsideDown, {50, 125}},
                                                  {portrait, {50, 125}}};
    for (const auto& [orientation, position] : cases) {
        require<Sensors>().queueOrientation(orientation);
        step();
        tilt({.xGravity = 0.25, .yGravity = 0.125});
        EXPECT_EQ(control.position(), position) << nameOf(orientation);
    }

    params.suportedOrientations.clear();
    EXPECT_THROW(QVAccelerometerControl{params}, AssertionError);
}

// For x, 0.8 is clamped to 0.5 and gives 100 + 0.5 * 200 = 200. For y, 0.125 is doubled and turned
// to -0.25, which gives 50.
TEST_F(TiltControlTest, GravityIsScaledAndClampedAndInstantsAddUp) {
    auto params = square();
    params.yAcceleration = 2;
    QVAccelerometerControl control(params);
    control.activate();
    tilt({.xInstant = 3, .yInstant = 1});
    const auto event = tilt({0.8, 0.125, -1, 3, 1}).value();
    EXPECT_EQ((Vec2{event.x, event.y}), (Vec2{200, 50}));
    EXPECT_EQ((Vec2{event.xGravity, event.yGravity}), (Vec2{0.5, -0.25}));
    // The instants of both readings are summed and scaled like the gravity: 3 + 3 = 6 for x, and
    // -(1 + 1) * 2 = -4 for y.
    EXPECT_EQ((Vec2{event.xGravityTotal, event.yGravityTotal}), (Vec2{6, -4}));
    EXPECT_EQ(event.zGravity, -1);
}

// A tilt of 0.1 moves x by 20 from the centre at 100. After calibrating, the same tilt counts as
// level.
TEST_F(TiltControlTest, CalibratingMakesThePresentTiltTheCentre) {
    QVAccelerometerControl control(square());
    EXPECT_FALSE(tilt({.xGravity = 0.1}));
    control.activate();
    EXPECT_DOUBLE_EQ(tilt({.xGravity = 0.1}).value().x, 120);
    control.calibrate();
    EXPECT_DOUBLE_EQ(tilt({.xGravity = 0.1}).value().x, 100);
    control.deactivate();
    EXPECT_FALSE(tilt({.xGravity = 0.4}));
}

}  // namespace
}  // namespace qv
