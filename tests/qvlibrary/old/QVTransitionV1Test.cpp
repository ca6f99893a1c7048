/*
 * Runs tweens through QVTransitionV1 and through the controls it hands out, then checks what was
 * cancelled and what ran on. Tweens from named() write their name to a shared list when cancelled,
 * so the list shows which were stopped and in what order.
 */
#include "engine/display/Group.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/TransitionControls.hpp"
#include "qvlibrary/old/LegacyServices.hpp"
#include "qvlibrary/old/transition/QVTransitionV1.hpp"
#include "support/LibraryTest.hpp"

namespace qv::old {
namespace {

using Id = TransitionControlsV1::Id;

class QVTransitionV1Test : public support::LibraryTest {
protected:
    static Ref<QVTransitionV1> load() {
        defineLegacyServices();
        return require<QVRequire>().load<QVTransitionV1>("QVTransition-v1");
    }

    Tween named(std::string name) {
        return Tween({.onCancel = [this, name] { cancelled.push_back(name); }});
    }

    std::vector<std::string> cancelled;
};

TEST_F(QVTransitionV1Test, CancelAllReachesEveryTweenRegisteredSinceLoading) {
    const auto box = make<Group>();
    // Started before the version is loaded, so cancelAll() must not reach it and alpha still
    // arrives at 0.5.
    const Tween earlier = tweenTo(*box, {.alpha = 0.5});
    const auto v1 = load();
    TransitionControls others;
    // Made by a separate controls object, yet after loading, so it is cancelled too and the
    // rotation stays 0.
    others.transitionTo(box, {.rotation = 90}, "turn");
    // Starting from 100 moves the box there at once, and cancelling leaves it there.
    const Tween listed = v1->from(*box, {.x = 100});
    // Passing false keeps this tween out of cancelAll(), so y reaches 100.
    const Tween spared = v1->to(*box, {.y = 100}, false);

    v1->cancelAll();
    // A second cancelAll() and a null tween must both do nothing.
    v1->cancelAll();
    v1->cancel(nullptr);
    wait(600ms);
    EXPECT_EQ(box->alpha(), 0.5);
    EXPECT_EQ(box->rotation(), 0);
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(box->y(), 100);
}

TEST_F(QVTransitionV1Test, ADissolveCrossFadesAfterItsDelay) {
    const auto source = make<Group>();
    const auto destination = make<Group>();
    const Tween fade = load()->dissolve(*source, *destination, 400ms, 200ms);
    // The delay takes 200 of these 300 ms, so a quarter of the 400 ms fade has passed.
    wait(300ms);
    EXPECT_NEAR(source->alpha(), 0.75, 0.05);
    EXPECT_NEAR(destination->alpha(), 0.25, 0.05);
}

TEST_F(QVTransitionV1Test, ControlsReplaceByIdAndNeverGiveOutABusyNumber) {
    auto controls = load()->addTransitionControlsToTable();
    EXPECT_EQ(controls.startTransition(named("one")), Id(1));
    EXPECT_EQ(controls.startTransition(named("two")), Id(2));
    // One tween is left after this, number 2. Counting entries to choose the next number would
    // give 2 again, so 3 is expected.
    controls.cancelTransition(1);
    controls.cancelTransition("unknown");
    EXPECT_EQ(controls.startTransition(named("three")), Id(3));
    controls.startTransition("move", named("first"));
    controls.startTransition("move", named("second"));
    EXPECT_THAT(std::exchange(cancelled, {}), testing::ElementsAre("one", "first"));

    controls.cancelAllTransitions();
    EXPECT_THAT(cancelled, testing::UnorderedElementsAre("two", "three", "second"));
    // Cancelling stops the tweens but keeps their entries: 2, 3 and "move".
    EXPECT_EQ(controls.transitions().size(), 3);
}

}  // namespace
}  // namespace qv::old
