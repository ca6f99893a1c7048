/*
 * Starts tweens through an owner that knows them by id and checks which hooks they call. An id
 * holds one tween at a time, tweens without a name get numbers, and one that has ended can no
 * longer be cancelled. The last test joins tweens, timers and listeners in a screen that closes
 * itself.
 */
#include "engine/display/Group.hpp"
#include "qvlibrary/core/QVGameObject.hpp"
#include "qvlibrary/core/TransitionControls.hpp"
#include "support/LibraryTest.hpp"

namespace qv {
namespace {

using testing::ElementsAre;

class TransitionControlsTest : public support::LibraryTest {
protected:
    Action note(std::string text) {
        return [this, text] { log.push_back(text); };
    }

    TransitionControls controls;
    std::vector<std::string> log;
};

TEST_F(TransitionControlsTest, ABusyIdCancelsTheOlderTweenAndAFinishedOneIsNeverCancelled) {
    const auto box = make<Group>();
    controls.transitionTo(box, {.x = 100, .time = 1s, .onCancel = note("replaced")}, "move");
    wait(500ms);
    // Takes the id over from the first tween, which is halfway at x = 50. This one jumps to its
    // start value and returns to where the box was, so x is 0 now and 50 at the end. Both hooks
    // note the same word, so a cancel after completion would show as a second entry.
    controls.transitionFrom(box, {.x = 0, .onComplete = note("end"), .onCancel = note("end")},
                            "move");
    EXPECT_EQ(box->x(), 0);
    wait(1s);
    controls.cancelAllTransitions();
    EXPECT_NEAR(box->x(), 50, 0.01);
    EXPECT_THAT(log, ElementsAre("replaced", "end"));
}

TEST_F(TransitionControlsTest, NumberedAndAdoptedTweensAreControlledLikeNamedOnes) {
    const auto box = make<Group>();
    EXPECT_EQ(controls.transitionTo(*box, {.x = 10, .onCancel = note("cancelled")}), "1");
    EXPECT_EQ(controls.addTransitionHandle(tweenTo(*box, {.y = 10})), "2");
    controls.pauseAllTransitions();
    wait(1s);
    EXPECT_EQ(box->position(), Vec2{});

    controls.cancelTransition("1");
    controls.resumeTransition("1");
    controls.resumeTransition("2");
    wait(1s);
    EXPECT_EQ(box->position(), (Vec2{0, 10}));
    EXPECT_THAT(log, ElementsAre("cancelled"));

    // Numbers whose tweens have ended are given again, the lowest first.
    EXPECT_EQ(controls.transitionTo(*box, {.x = 20, .time = 1s}), "1");
    // Claims the number 2 by name, so the next unnamed tween gets 3.
    EXPECT_EQ(controls.transitionTo(*box, {.y = 20, .time = 1s}, "2"), "2");
    EXPECT_EQ(controls.transitionTo(*box, {.x = 30}), "3");
}

TEST_F(TransitionControlsTest, NoHookRunsOnceACancelHookHasDestroyedTheOwner) {
    auto owner = std::make_unique<TransitionControls>();
    // Destroys the owner in the middle of cancelAllTransitions(), after which the second tween's
    // hooks must stay silent.
    owner->transitionTo({.onCancel = [&] { owner.reset(); }});
    owner->transitionTo({.onComplete = note("complete"), .onCancel = note("cancel")});
    owner->cancelAllTransitions();
    wait(1s);
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(TransitionControlsTest, AScreenMayCloseItselfFromItsOwnTweenAndLeavesNothingBehind) {
    struct Popup : Group, QVGameObject {
        void onStart() override {
            listenUntilStop(kQVWillBlockUI, [this] { setAlpha(0); });
            startTimer(
                "spin", 10ms, [this] { rotate(1); }, Repeat::forever);
            transitionTo(add<Group>(),
                         {.scale = 2, .time = 300ms, .onComplete = [this] { close(); }});
        }

        void close() {
            // Stopping comes first, because the timer and the listener hold a bare pointer to the
            // popup.
            gameObject_stop();
            removeSelf();
            // The popup has to live until its own completion hook returns, even though it has just
            // been removed.
            setAlpha(0.5);
        }
    };
    const std::weak_ptr<Popup> popup = make<Popup>();
    popup.lock()->gameObject_start();
    wait(200ms);
    // The 10 ms timer turns it once a frame: 200 ms at 60 frames a second make 12, not 20.
    EXPECT_EQ(popup.lock()->rotation(), 12);
    wait(200ms);
    EXPECT_TRUE(popup.expired());
}

}  // namespace
}  // namespace qv
