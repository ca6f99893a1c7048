/*
 * Plays three small animations on a skeleton of one bone and checks both what is reported and
 * where the bone ends up. The callbacks write to one log, which step() empties after updating and
 * applying, so an expected list holds the reports of a single step in their order.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonReader.hpp"

namespace engine {
namespace {

using Log = std::vector<std::string>;

class AnimationStateTest : public testing::Test {
protected:
    AnimationStateTest() {
        state.onStart = [this](const TrackEntry& entry, int) { note("start", entry); };
        state.onEnd = [this](const TrackEntry& entry, int) { note("end", entry); };
        state.onComplete = [this](const TrackEntry& entry, int, int count) {
            note(fmt::format("complete {}", count), entry);
        };
        // The name and the optional string are joined: the event at 0.5 is logged as "right!".
        state.onEvent = [this](const TrackEntry&, int, const KeyedEvent& event) {
            log.push_back(event.name + event.stringValue.value_or(""));
        };
    }

    void note(const std::string& what, const TrackEntry& entry) {
        log.push_back(what + " " + entry.animation->name);
    }

    /// Gives all that was reported since the last step.
    Log step(double seconds) {
        state.update(seconds);
        state.apply(skeleton);
        return std::exchange(log, {});
    }

    // The local pose that apply() writes; no world transform is needed.
    double x() { return skeleton.bones()[0].pose.x; }

    // The walk moves x from 0 to 100 in one second. The pose has neither keys over time nor a
    // duration, so it is complete at once.
    Skeleton skeleton{readSkeleton(R"({"bones": [{"name": "root"}], "animations": {
        "walk": {"bones": {"root": {"x": [[0, 0], [1, 100]]}},
                 "events": [[0, "left"], [0.5, "right", "!"]]},
        "stand": {"bones": {"root": {"x": -100}}, "duration": 1},
        "pose": {"bones": {"root": {"x": 7}}}}})",
                                   "walker.json")};
    const Animation& walk = skeleton.data().animation("walk");
    const Animation& stand = skeleton.data().animation("stand");
    const Animation& pose = skeleton.data().animation("pose");
    // Shared with the state, so a test can set mix times after the state was made. The skeleton
    // comes first, as the references to its animations need it.
    std::shared_ptr<MixTable> mixes = std::make_shared<MixTable>();
    AnimationState state{mixes};
    Log log;
};

TEST_F(AnimationStateTest, EndsOneStepAfterCompletingAndLeavesThePose) {
    state.setAnimation(0, walk, false);
    EXPECT_EQ(step(0), (Log{"start walk", "left"}));
    EXPECT_EQ(step(5), (Log{"right!", "complete 1 walk"}));
    EXPECT_EQ(step(0), (Log{"end walk"}));
    EXPECT_EQ(state.current(0), nullptr);
    EXPECT_EQ(x(), 100);
}

TEST_F(AnimationStateTest, ALoopCompletesEachTimeAndMakesWayAtTheEndOfTheOneItIsIn) {
    state.addAnimation(0, walk, true);
    // At 1.25 the loop has passed its end and begun again, so the event at 0 is reported twice,
    // and x is 25.
    EXPECT_EQ(step(1.25), (Log{"start walk", "left", "right!", "complete 1 walk", "left"}));
    EXPECT_NEAR(x(), 25, 1e-6);

    state.addAnimation(0, stand, true);
    // Added at 1.25, the next animation waits for the end of that round at 2, and takes over in
    // the step after it.
    EXPECT_EQ(step(0.5), (Log{"right!"}));
    EXPECT_EQ(step(0.25), (Log{"complete 2 walk", "left"}));
    EXPECT_EQ(step(0.25), (Log{"end walk", "start stand"}));
}

TEST_F(AnimationStateTest, MixesFromTheReplacedAnimationAndQueuesEarlierByThatTime) {
    mixes->set(stand, pose, 0.5);
    state.setAnimation(0, stand, false);
    // Queued for 1 - 0.5 = 0.5 seconds, so that the mix is over when the first animation ends.
    // Halfway through it, x is -100 + 0.5 * 107 = -46.5.
    state.addAnimation(0, pose, true);
    step(0.5);
    EXPECT_THAT(step(0), testing::Contains("start pose"));
    step(0.25);
    EXPECT_NEAR(x(), -46.5, 1e-6);
    step(0.25);
    EXPECT_EQ(x(), 7);
}

TEST_F(AnimationStateTest, RunsBackSilentlyAndWaitsAtTheStart) {
    state.setAnimation(0, walk, false);
    step(0.75);
    EXPECT_EQ(step(-0.5), Log{});
    EXPECT_NEAR(x(), 25, 1e-6);
    // Time stops at 0 instead of running to -8.75, so a quarter of a second forward gives 25
    // again. A loop wraps instead: -0.25 becomes 0.75.
    step(-9);
    step(0.25);
    EXPECT_NEAR(x(), 25, 1e-6);

    state.setAnimation(0, walk, true);
    step(-0.25);
    EXPECT_NEAR(x(), 75, 1e-6);
}

TEST_F(AnimationStateTest, AHigherTrackWinsWhileItPlays) {
    // Set before the lower track on purpose: the track's number decides which wins, not the order
    // of setting.
    state.setAnimation(1, pose, false);
    state.setAnimation(0, stand, true);
    step(0);
    EXPECT_EQ(x(), 7);
    EXPECT_EQ(step(0.1), (Log{"end pose"}));
    EXPECT_EQ(x(), -100);

    state.clearTracks();
    EXPECT_EQ(step(1), (Log{"end stand"}));
}

TEST_F(AnimationStateTest, CallbacksMayReplaceWhatIsBeingApplied) {
    state.onEvent = [this](const TrackEntry&, int, const KeyedEvent&) {
        state.setAnimation(0, stand, false);
    };
    state.onComplete = [this](const TrackEntry&, int, int) { state.setAnimation(0, pose, true); };
    state.setAnimation(0, walk, true);
    // The first event replaces the walk, so its later events and completions within these 3
    // seconds are dropped. The new animation starts from 0 and completes a second later.
    EXPECT_EQ(step(3), (Log{"start walk", "end walk", "start stand"}));
    EXPECT_EQ(step(1), (Log{"end stand", "start pose"}));
}

}  // namespace
}  // namespace engine
