/*
 * Counts the touch and tap events that reach small rects, to see what a lock swallows. A lock is a
 * child put into a group: it covers what was there before, while controls inserted later lie above
 * it and stay live. Locks are taken away through the group or through the handle of a single lock.
 */
#include "engine/display/Screen.hpp"
#include "qvlibrary/input/QVTouchLocker.hpp"
#include "support/LibraryTest.hpp"
#include "support/Looking.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

using namespace QVTouchLocker;
using namespace support;

class TouchLockerTest : public LibraryTest {
protected:
    void onLaunch() override {
        LibraryTest::onLaunch();
        // Taller than the content of 320 by 480: at two pixels to a unit the screen shows 568
        // units, 44 more at the top and at the bottom.
        require<Screen>().setPixelSize({640, 1136});
    }

    /// Counts the touch and tap events that reach it.
    static Ref<Rect> newControl(Vec2 at, int& events) {
        auto control = make<Rect>(at.x, at.y, 40, 40);
        // The count is above zero after the increment, so the handler always reports the event as
        // handled. One tap counts 3: touch down, touch up and the tap.
        control->touch.add([&events](const TouchEvent&) { return ++events > 0; });
        control->tap.add([&events](const TapEvent&) { return ++events > 0; });
        return control;
    }
};

TEST_F(TouchLockerTest, CoversWhatWasThereButNotWhatComesLater) {
    int covered = 0;
    int live = 0;
    newControl({20, -30}, covered);
    const auto group = make<Group>();
    group->insert(newControl({100, 100}, covered));
    lockGlobalTouch(*group, 8);
    // The visible screen, from (0, -44) to (320, 524), widened by the margin of 8 on each side.
    EXPECT_THAT(group->child(1)->contentBounds(), isBox({-8, -52, 328, 532}));
    group->insert(newControl({200, 200}, live));

    tapAt({20, -30});
    tapAt({100, 100});
    tapAt({200, 200});
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(live, 3);

    // A new lock goes on top and so covers the control that was live until now.
    lockGlobalTouch(*group);
    tapAt({200, 200});
    EXPECT_EQ(live, 3);

    unlockTouch(*group);
    unlockTouch(*group);
    tapAt({100, 100});
    EXPECT_EQ(covered, 3);
    EXPECT_EQ(group->numChildren(), 2);
}

TEST_F(TouchLockerTest, ALocalLockCoversTheGroupAlone) {
    int inside = 0;
    int outside = 0;
    newControl({250, 400}, outside);
    const auto group = make<Group>();
    group->put(newControl({10, 10}, inside));
    group->setPosition(100, 50);
    lockLocalTouch(*group, 2);

    // The control spans -10 to 30 in the group. Moved by (100, 50) and widened by 2, that gives 88
    // to 132 and 38 to 82.
    EXPECT_THAT(group->child(1)->contentBounds(), isBox({88, 38, 132, 82}));
    tapAt({110, 60});
    tapAt({250, 400});
    EXPECT_EQ(inside, 0);
    EXPECT_EQ(outside, 3);
}

TEST_F(TouchLockerTest, AHandleTakesAwayItsOwnLockOnly) {
    const auto group = make<Group>();
    Connection first = holdGlobalTouch(*group);
    Connection second = holdGlobalTouch(*group);
    first.disconnect();
    EXPECT_EQ(group->numChildren(), 1);
    second.disconnect();
    EXPECT_EQ(group->numChildren(), 0);
}

TEST_F(TouchLockerTest, AFreeLockerIsRoundedAndNotRecorded) {
    // Halves are rounded up, also below zero: -2.5 becomes -2. A value a hair under the half, such
    // as 2.499995, still counts as one. The margin of 1 then moves the edge outwards.
    for (const auto& [left, edge] : {std::pair{2.5, 3}, {2.499995, 3}, {2.4999, 2}, {-2.5, -2}}) {
        EXPECT_DOUBLE_EQ(newLocker(1, {10, 10}, {left, 0})->contentBounds().xMin, edge - 1) << left;
    }
    const auto group = make<Group>();
    // Inserted by hand, so unlockTouch() does not know it and leaves it in the group.
    group->insert(newGlobalLocker(4));
    unlockTouch(*group);
    EXPECT_EQ(group->numChildren(), 1);
}

}  // namespace
}  // namespace qv
