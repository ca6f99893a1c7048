/*
 * Checks the values a tween writes into a plain variable and the order in which it runs its hooks.
 * The fixture's spec appends each hook to one string, so a missing, repeated or misplaced call
 * shows in a single comparison.
 */
#include "engine/time/Tweens.hpp"
#include "support/EngineTest.hpp"

namespace engine {
namespace {

class TweensTest : public support::EngineTest {
protected:
    /// Takes `value` to 100 in 100 ms, noting its hooks.
    TweenSpec spec() {
        return {.tracks = {trackOf(value, 100)},
                .time = 100ms,
                .onStart = [this] { hooks += "start "; },
                .onRepeat = [this] { hooks += "repeat "; },
                .onComplete = [this] { hooks += "complete"; },
                .onCancel = [this] { hooks += "cancel"; }};
    }

    double value = 0;
    std::string hooks;
};

TEST_F(TweensTest, StartsFromTheValueAfterTheDelayPausesAndRepeats) {
    TweenSpec delayed = spec();
    delayed.delay = 100ms;
    delayed.iterations = 2;
    Tween tween(delayed);
    wait(50ms);
    // Changed during the delay, so the tween has to start from here: halfway from 50 to 100 is 75,
    // while a start from 0 would give 50.
    value = 50;
    wait(100ms);
    tween.pause();
    wait(1s);
    EXPECT_NEAR(value, 75, 1e-6);

    tween.resume();
    // The second round starts from 50 again, so its middle is 75 once more.
    wait(100ms);
    EXPECT_NEAR(value, 75, 1e-6);
    wait(50ms);
    tween.cancel();
    EXPECT_EQ(value, 100);
    EXPECT_EQ(hooks, "start repeat complete");
}

TEST_F(TweensTest, CancellingRunsItsHookOnceAndDroppingRunsNone) {
    Tween tween(spec());
    wait(50ms);
    tween.cancel();
    tween.cancel();
    tween = Tween(spec());
    // Dropped before a step has run, so not even its onStart is heard.
    tween = {};
    wait(1s);
    EXPECT_NEAR(value, 50, 1e-6);
    EXPECT_EQ(hooks, "start cancel");
    EXPECT_EQ(require<Tweens>().liveCount(), 0);
}

TEST_F(TweensTest, AHookMayReplaceItsOwnTween) {
    Tween tween;
    TweenSpec first = spec();
    first.time = 0ms;
    // Assigns to the tween whose hook is running. The new one must not move within the same step,
    // or the value would no longer be 100 after it.
    first.onComplete = [&] { tween = Tween({.tracks = {trackOf(value, 7)}, .time = 50ms}); };
    tween = Tween(first);
    step();
    EXPECT_EQ(value, 100);
    wait(50ms);
    EXPECT_EQ(value, 7);
}

TEST_F(TweensTest, CurvesHaveTheirKnownValuesAndEndOnTheTarget) {
    const struct {
        easing::Curve curve;
        double atQuarter;
        double atEnd;
    } cases[] = {{easing::outQuad, 43.75, 100},    {easing::inOutCubic, 6.25, 100},
                 {easing::outInQuad, 37.5, 100},   {easing::inExpo, 0.55, 100},
                 {easing::inBack, -6.41, 100},     {easing::outBounce, 47.27, 100},
                 {easing::outElastic, 91.16, 100}, {easing::continuousLoop, 50, 0}};
    for (const auto& [curve, atQuarter, atEnd] : cases) {
        value = 0;
        const Tween tween({.tracks = {trackOf(value, 100)}, .time = 200ms, .easing = curve});
        wait(50ms);
        // 50 of 200 ms is a quarter: outQuad gives 1 - 0.75 * 0.75 = 0.4375, hence 43.75. Only
        // this point has a tolerance; the end must be exact.
        EXPECT_NEAR(value, atQuarter, 0.11);
        wait(150ms);
        EXPECT_EQ(value, atEnd) << atQuarter;
    }
}

}  // namespace
}  // namespace engine
