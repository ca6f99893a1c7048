/*
 * Drives the library's own tweens by counted engine steps and compares positions, hooks and
 * fractions with exact expectations. Sixty steps make a second, so 100 ms is 6 steps, and a tween
 * without a time lasts 500 ms, or 30 steps. The fixture supplies a fresh box and a log that hooks
 * append to, so one string shows both which hooks ran and in what order. Later tests turn to the
 * lifetime of tweens: removed targets, cancelling, and the controls that hold them by id.
 */
#include "engine/display/Shapes.hpp"
#include "engine/physics/Joints.hpp"
#include "engine/physics/Physics.hpp"
#include "qvlibrary/motion/ImprovedTransitionControls.hpp"
#include "support/LibraryTest.hpp"

namespace qv {
namespace {

class OwnTweenTest : public support::LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        box = make<Rect>(0, 0, 10, 10);
    }

    /// The same tween, with hooks that write to the log.
    TransitionParams logged(TransitionParams params) {
        // Each hook keeps the fixture and a pointer to its word; the words are literals, so the
        // pointer stays valid for as long as the tween may call it.
        const auto note = [this](const char* word) { return [this, word] { log += word; }; };
        params.onStart = note("start ");
        params.onLoop = note("loop ");
        params.onStop = note("stop ");
        params.onComplete = note("complete ");
        params.onCancel = note("cancel ");
        return params;
    }

    Ref<Rect> box;
    std::string log;
};

TEST_F(OwnTweenTest, WaitsOnceThenLoopsAndEndsOnTheValues) {
    const auto tween = ownTweens().to(
        box, logged({.x = 60, .alpha = 0.5, .time = 100ms, .delay = 100ms, .loopCount = 2}));
    // These 6 steps use up the delay exactly, and the start hook has not run yet.
    step(6);
    EXPECT_EQ(log, "");
    step(3);
    EXPECT_NEAR(box->x(), 30, 1e-6);
    // The 7th step of movement is the first of the second lap, 60 / 6 = 10, so the delay is not
    // repeated between laps.
    step(4);
    EXPECT_NEAR(box->x(), 10, 1e-6);
    // A loop count of 2 means two repeats after the first lap: 6 steps of delay and 3 * 6 of
    // movement make the 24 taken. Cancelling after that adds nothing to the log.
    step(11);
    tween->cancel();
    EXPECT_EQ(log, "start loop loop stop complete ");
    EXPECT_EQ(box->x(), 60);
    EXPECT_EQ(box->alpha(), 0.5);
}

TEST_F(OwnTweenTest, ABounceRetracesItsWayAndItsFractions) {
    std::vector<double> fractions;
    const auto tween = ownTweens().to(
        box, {.x = 144,
              .time = 200ms,
              .transition = easing::inQuad,
              .loopCount = -1,
              .loopDirection = LoopDirection::bounce,
              .onFrac = {{0.3, [&](double fraction) { fractions.push_back(fraction); }}}});
    // Four of 12 steps give (4 / 12)^2 * 144 = 16. The hook at 0.3 has fired although the eased
    // value is only 0.11, so fractions are measured in time.
    step(4);
    EXPECT_NEAR(box->x(), 16, 1e-6);
    EXPECT_EQ(fractions.size(), 1u);
    // Now 8 steps into the way back, which mirrors step 4. The fraction returns as 1 - 0.3 = 0.7,
    // due at 8.4 steps, so it takes one step more.
    step(16);
    EXPECT_NEAR(box->x(), 16, 1e-6);
    EXPECT_EQ(fractions.size(), 1u);
    step();
    EXPECT_THAT(fractions, testing::ElementsAre(0.3, 0.7));
    wait(2s);
    EXPECT_FALSE(tween->hasEnded());
}

TEST_F(OwnTweenTest, PausedTimeDoesNotCountAndTimeCanBeScaled) {
    const auto tween = ownTweens().to(box, {.x = 60, .time = 1s});
    step(10);
    ownTweens().pauseAll();
    wait(2s);
    ownTweens().resumeAll();
    tween->timeScale = 2;
    // Ten steps at double speed count as 20, which with the 10 before the pause makes 30 of 60.
    step(10);
    EXPECT_NEAR(box->x(), 30, 1e-6);
}

TEST_F(OwnTweenTest, FromJumpsAndComesBack) {
    box->setMask(Mask{.x = 5});
    box->setY(7);
    ownTweens().from(box, {.maskX = 10, .delta = true});
    ownTweens().from(box, {.y = 100, .delay = 100ms});
    // The mask jumped to 5 + 10 = 15 and has come back 3 / 30 of the 10, to 14. The other tween is
    // still in its delay, yet y already stands at its starting value.
    step(3);
    EXPECT_NEAR(box->mask()->x, 14, 1e-6);
    EXPECT_EQ(box->y(), 100);
    wait(1s);
    EXPECT_EQ(box->mask()->x, 5);
    EXPECT_EQ(box->y(), 7);
}

TEST_F(OwnTweenTest, DrivesCurvesVelocitiesAndJointTargets) {
    const auto line = [](double t) { return Vec2{t, 2 * t}; };
    // The curve's parameter starts at 10 and grows by the elapsed milliseconds, so it ends at 110
    // and the box at (110, 220).
    ownTweens().to(box, {.parametrizedCurve = {{10, line}}, .time = 100ms});

    require<Physics>().start();
    const auto body = std::make_shared<Body>(*make<Rect>(0, 0, 10, 10));
    // With gravity on, the vertical speed would drift from the 30 that must survive a tween of vx
    // alone.
    body->setGravityScale(0);
    body->setLinearVelocity({0, 30});
    ownTweens().to(body, {.vx = 60, .time = 100ms});

    Body pulled(*make<Rect>(200, 50, 10, 10));
    const auto joint = std::make_shared<TouchJoint>(pulled, Vec2{200, 50});
    ownTweens().to(joint, {.targetX = 20, .delta = true, .time = 100ms});

    wait(200ms);
    EXPECT_EQ(box->position(), (Vec2{110, 220}));
    EXPECT_NEAR((body->linearVelocity() - Vec2{60, 30}).length(), 0, 0.01);
    EXPECT_EQ(joint->target(), (Vec2{220, 50}));
}

TEST_F(OwnTweenTest, ARemovedTargetCancelsItsTween) {
    ownTweens().to(box, logged({.x = 60}));
    step();
    removeAndReset(box);
    // The loss of the target is noticed in a step after the removal, not by the removal itself.
    step(2);
    EXPECT_EQ(log, "start stop cancel ");
    EXPECT_THAT(console,
                testing::Contains("Transition Warning: Object Missing. Cancelling transition."));
}

TEST_F(OwnTweenTest, ATweenStartedDuringCancelAllRunsOn) {
    // The hook adds a tween while cancelAll() is still at work, and that new one must not be swept
    // away with the rest.
    ownTweens().to(box, {.x = 60, .onCancel = [this] { ownTweens().to(box, {.y = 5}); }});
    ownTweens().cancelAll();
    wait(1s);
    EXPECT_EQ(box->position(), (Vec2{0, 5}));
}

TEST_F(OwnTweenTest, ControlsReplaceByIdAndTakeTheirTweensWithThem) {
    // Held in an optional so that the controls can be destroyed in the middle of the test.
    std::optional<ImprovedTransitionControls> controls(std::in_place);
    controls->startTransition("move", ownTweens().to(box, logged({.x = 60})));
    controls->startTransition("move", ownTweens().to(box, logged({.y = 60})));
    EXPECT_EQ(controls->startTransition(ownTweens().to(box, {.alpha = 0})), "1");
    EXPECT_EQ(controls->startTransition(ownTweens().to(box, {.rotation = 9})), "2");

    controls->pauseAllTransitions();
    wait(1s);
    controls->resumeTransition("move");
    step(15);
    controls.reset();
    wait(1s);
    // The first "move" was replaced before its first step, so it stops without a start. Destroying
    // the controls halts the second at 30 without calling its hooks.
    EXPECT_EQ(log, "stop cancel start ");
    EXPECT_EQ(box->x(), 0);
    EXPECT_NEAR(box->y(), 30, 1e-6);
    EXPECT_EQ(box->alpha(), 1);
}

TEST_F(OwnTweenTest, APositionStaysTakenWhileItsEndedTweenIsHeld) {
    ImprovedTransitionControls controls;
    const auto kept = ownTweens().to(box, {.x = 10, .time = 100ms});
    EXPECT_EQ(controls.startTransition(kept), "1");
    wait(500ms);
    ASSERT_TRUE(kept->hasEnded());
    // The ended tween still occupies "1" because the test holds it, so the next free position is
    // used.
    EXPECT_EQ(controls.startTransition(ownTweens().to(box, {.x = 20, .time = 100ms})), "2");
    wait(500ms);
    // The second was held by the engine alone, and went when it ended.
    EXPECT_EQ(controls.startTransition(ownTweens().to(box, {.y = 20})), "2");
}

}  // namespace
}  // namespace qv
