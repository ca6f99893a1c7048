/*
 * Checks page scrolling over a LineMosaic model with three controllers: one that glides freely, an
 * elastic wheel that snaps a page into focus, and a pager. The tests send simulated touches, let
 * frames pass, and then read the controller's position or the content's y. Most expected numbers
 * follow from pages 50 high in a window of 200. Touches build on the position the last ones left,
 * so the order of steps within a test matters.
 */
#include "qvlibrary/style/StyleTest.hpp"
#include "qvlibrary/widgets/scrollpages/LineMosaicScroll.hpp"
#include "qvlibrary/widgets/scrollpages/LineMosaicSnapScroll.hpp"
#include "qvlibrary/widgets/scrollpages/LineSnapScroll.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

// A page that is both a shape and a game object, so a test can place it on screen and also ask
// whether it is alive or dead.
struct LivingPage : Rect, QVGameObject {
    explicit LivingPage(Vec2 size) : Rect(0, 0, size.x, size.y) {}
};

class ScrollPagesTest : public StyleTest {
protected:
    // Gives a new builder on each call, which matters because getBuilderIndex tells builders apart
    // by identity, not by size. The page reads its size from the builder when it is made.
    static Ref<PageBuilder> page(double width, double height) {
        return std::make_shared<PageBuilder>(
            PageBuilder{{width, height},
                        [](const PageBuilder& self) { return make<LivingPage>(self.scrollSize); }});
    }

    /// A started column of pages of 100 by 50, in a window of 200 from the top of the screen.
    template <class Controller>
    static ScrollPages<LineMosaic, Controller>& column(int count,
                                                       typename Controller::Config config = {}) {
        using Pages = ScrollPages<LineMosaic, Controller>;
        config.scrollSize = 200;
        // The Ref that make returns is dropped at the end of this statement, so the reference
        // handed back is good only while something else holds the widget.
        auto& pages = *make<Pages>(
            typename Pages::Config{.modelConfig = {.maxLimitedSize = 100, .maxScrollableSize = 200},
                                   .controllerConfig = config});
        for (int i = 0; i < count; ++i) {
            pages.model().insertBuilder(page(100, 50));
        }
        pages.gameObject_start();
        return pages;
    }

    /// Down, moved, and held there.
    void hold(double from, double to) {
        touchDown({50, from});
        touchMove({50, to});
        // Resting does not take the speed away: a later lift still flings these controllers with
        // the velocity of the last move.
        step(10);
    }

    void pull(double from, double to) {
        hold(from, to);
        touchUp({50, to});
        // Long enough for the glides and snaps in these tests to end, so callers can compare
        // resting positions.
        wait(1s);
    }
};

TEST_F(ScrollPagesTest, BuildersFillLinesAndTheTallestSetsALinesHeight) {
    auto& model = column<LineMosaicScroll>(0).model();
    EXPECT_EQ(model.getBuilderIndexForPositionClamped(0), std::nullopt);
    // Three pages of 30 fit the limit of 100, a fourth would need 120. The first line is thus 90
    // wide and, after its tallest page, 40 high with centres at y = 20; the last page starts the
    // next line and has its centre at 40 + 10 / 2 = 45.
    for (const double height : {20, 40, 20, 10}) {
        model.insertBuilder(page(30, height));
    }
    std::vector<PagePlace> places;
    for (const auto& builder : model.builders()) {
        places.push_back(model.getTargetPositionForBuilder(*builder));
    }
    EXPECT_EQ(places, (std::vector<PagePlace>{{15, 20}, {45, 20}, {75, 20}, {15, 45}}));
    EXPECT_EQ(model.totalLimitedSize(), 90);
    EXPECT_EQ(model.totalScrollableSize(), 50);
    // Positions are content offsets, so they run negative, while indexes start at 1. Offset -40 is
    // where the second line begins, and -50 is already past the end: it has no page unless
    // clamped.
    EXPECT_EQ(model.getBuilderIndexForPosition(-40), 4);
    EXPECT_EQ(model.getBuilderIndexForPosition(-50), std::nullopt);
    EXPECT_EQ(model.getBuilderIndexForPositionClamped(-50), 4);
    EXPECT_EQ(model.getBuilderIndexForPositionClamped(9), 1);
    // Same size as the first builder, but another object, hence not found.
    EXPECT_EQ(model.getBuilderIndex(*page(30, 20)), std::nullopt);
}

TEST_F(ScrollPagesTest, AComparatorOrdersTheBuilders) {
    using Pages = ScrollPages<LineMosaic, LineMosaicScroll>;
    const auto byWidth = [](const PageBuilder& one, const PageBuilder& other) {
        return std::weak_order(one.scrollSize.x, other.scrollSize.x);
    };
    auto& model = make<Pages>(Pages::Config{.modelConfig = {.comparator = byWidth}})->model();
    const PageBuilders builders{page(20, 1), page(40, 1), page(10, 1), page(30, 1)};
    for (const auto& builder : builders) {
        model.insertBuilder(builder);
    }
    EXPECT_THAT(model.builders(), ElementsAre(builders[2], builders[0], builders[3], builders[1]));
    // With a comparator a lookup goes by order, so a new builder of equal width counts as found.
    EXPECT_TRUE(model.indexOfBuilder(*page(30, 1)).found);
    // Changing a size does not sort the model again by itself; after reorderBuilders the former
    // narrowest page, now 99 wide, comes last.
    builders[2]->scrollSize.x = 99;
    model.reorderBuilders();
    EXPECT_EQ(model.getBuilderIndex(*builders[2]), 4);
}

TEST_F(ScrollPagesTest, PagesLiveOnlyWhileTheyTouchTheWindow) {
    auto& pages = column<LineMosaicScroll>(100);
    // Four pages fill the window of 200, and the fifth, starting exactly at 200, touches its edge
    // and counts as well.
    EXPECT_EQ(pages.content().numChildren(), 5);
    EXPECT_TRUE(pages.model().loadVisiblePages().empty());
    const auto first =
        std::static_pointer_cast<LivingPage>(pages.model().pageOf(pages.model().builderAt(1)));
    EXPECT_EQ(first->gameObject_state(), LifeState::alive);

    // One move of 51 puts the first page, which ends at 50, out of the window. The glide then adds
    // a geometric sum with ratio 0.92: 49.4 * 11.5 is about 568, so the scroll rests near 619,
    // where pages 13 to 17 are live.
    pull(190, 139);
    EXPECT_NEAR(pages.controller().getScrollPosition(), 51 + (51 - 1.6) * 0.92 / 0.08, 2)
        << "a finger held still lets go with the velocity of its last move";
    EXPECT_FALSE(first->isLive());
    EXPECT_EQ(first->gameObject_state(), LifeState::dead);
    EXPECT_EQ(pages.content().numChildren(), 5);
}

TEST_F(ScrollPagesTest, AFlingGlidesToAStopBetweenHardEnds) {
    ScrollController::Progress last;
    auto& controller =
        column<LineMosaicScroll>(20, {.onEnterFrame = [&](auto&, auto now) { last = now; }})
            .controller();
    // Five moves of 20 each, so the fling starts from 20 and adds about 18.4 * 11.5 = 212 to the
    // dragged 100.
    drag({50, 190}, {50, 90}, 5);
    wait(2s);
    EXPECT_NEAR(controller.getScrollPosition(), 100 + (20 - 1.6) * 0.92 / 0.08, 2);
    EXPECT_EQ(controller.velocity(), 0);
    // At 90 a move the glide would run far past the end, but it stops at 20 * 50 - 200 = 800
    // without overshooting.
    drag({50, 190}, {50, 10}, 2);
    wait(2s);
    EXPECT_EQ(last.currentPosition, 800);
    EXPECT_EQ(last.totalPosition, 800);

    hold(10, 60);
    // Disabling in mid-drag ends the drag like a lift. The wait must come before the reading, and
    // the finger still down can no longer move the content.
    controller.setScrollDisabled(true);
    wait(2s);
    const double atRest = controller.getScrollPosition();
    EXPECT_LT(atRest, 750) << "the cancelled drag glides on with its last move";
    touchMove({50, 160});
    EXPECT_EQ(controller.getScrollPosition(), atRest);
}

TEST_F(ScrollPagesTest, AnObjectOnAPageHandsAStrayingTouchOver) {
    auto& pages = column<LineMosaicScroll>(20);
    std::vector<TouchPhase> heard;
    // The third page covers 100 to 150, so the touch at 130 lands on it and reaches the page's
    // listener first.
    pages.model()
        .pageOf(pages.model().builderAt(3))
        ->touch.add(pages.controller().newTouchListenerForObjects([&](const TouchEvent& event) {
            heard.push_back(event.phase);
            return true;
        }));
    hold(130, 120);
    touchMove({50, 90});
    EXPECT_THAT(heard, ElementsAre(TouchPhase::began, TouchPhase::cancelled));
    // Scrolling counts from 120, not from the touch down at 130: 120 - 90 = 30. The first 10 units
    // are spent before the controller takes over.
    EXPECT_EQ(pages.controller().getScrollPosition(), 30);
}

TEST_F(ScrollPagesTest, RemovingPagesClosesTheGapOneAfterAnother) {
    auto& pages = column<LineMosaicScroll>(6);
    auto& model = pages.model();
    bool done = false;
    // The second builder is not in the model and must be passed over without upsetting the rest.
    pages.controller().removePages(
        {model.builders()[2], page(1, 1)},
        {.transitionTime = 200ms, .delayStep = 100ms, .onComplete = [&] { done = true; }}, {}, 400);
    // This page was below the window, so it had no object yet. It enters at the 400 passed last
    // instead of at its old centre of 275.
    EXPECT_EQ(model.pageOf(model.builderAt(5))->position(), (Vec2{50, 400}));
    // Three pages close the gap in turn. Three delays of 100 ms and a transition of 200 ms make
    // 500 ms, which lies between the two checks.
    wait(450ms);
    EXPECT_FALSE(done);
    wait(100ms);
    EXPECT_TRUE(done);
    for (int index = 1; index <= 5; ++index) {
        EXPECT_EQ(model.pageOf(model.builderAt(index))->y(), index * 50 - 25);
    }
}

TEST_F(ScrollPagesTest, TheWheelIsElasticAndSnapsBackWithoutAJump) {
    auto& controller = column<LineMosaicSnapScroll>(10).controller();
    wait(1s);
    // The wheel's position is the centre of the focused page, so page 1 rests at 25 and page 3 at
    // 125.
    EXPECT_EQ(controller.getScrollPosition(), 25);
    hold(10, 135);
    // Pulling by 125 from 25 would give -100. Beyond the edge at 0 the excess is damped to twice
    // its square root: 2 * sqrt(100) = 20.
    EXPECT_EQ(controller.getScrollPosition(), -20);
    touchUp({50, 135});
    step(2);
    EXPECT_LT(controller.getScrollPosition(), -18);
    pull(190, 10);
    EXPECT_EQ(controller.getScrollPosition(), 25) << "a touch during the snap is swallowed";

    // Only 2 units a move, too slow to fling far: 25 + 110 = 135 lies in page 3, which spans 100
    // to 150.
    drag({50, 190}, {50, 80}, 55);
    wait(1s);
    EXPECT_EQ(controller.getFocusedIndex(), 3);
    EXPECT_EQ(controller.getScrollPosition(), 125);
    pull(190, 80);
    EXPECT_EQ(controller.getFocusedIndex(), 10) << "a finger held still lets go of its last move";
}

TEST_F(ScrollPagesTest, TheWheelKeepsItsFocusOffTheEndsAndComesToRest) {
    auto& controller = column<LineMosaicSnapScroll>(
                           10, {.leftFocusOffset = 1, .rightFocusOffset = 1, .borderOffset = 40})
                           .controller();
    wait(1s);
    EXPECT_EQ(controller.getFocusedIndex(), 2);
    // The offsets keep one page at either end out of focus, so of ten pages 2 to 9 remain and 99
    // is clamped to 9.
    controller.focusOnItem(99);
    wait(1s);
    EXPECT_EQ(controller.getFocusedIndex(), 9);
    for (int frame = 0; frame < 30; ++frame, step()) {
        ASSERT_FALSE(controller.snappingContent());
    }
    // With a single page an offset of 1 leaves nothing to focus, which is refused.
    EXPECT_THROW(column<LineMosaicSnapScroll>(1, {.leftFocusOffset = 1}), AssertionError);
}

TEST_F(ScrollPagesTest, TheWheelPullsBackWhereItsUnfocusableEndsBegin) {
    using Wheel = ScrollPages<LineMosaic, LineMosaicSnapScroll>;
    auto& wheel = *make<Wheel>(Wheel::Config{
        .modelConfig = {.maxLimitedSize = 100, .maxScrollableSize = 200},
        .controllerConfig = {.scrollSize = 200, .leftFocusOffset = 1, .rightFocusOffset = 1}});
    // Pages 2 to 4 can take the focus and span 100 to 250. Page 2 has its centre at 125, where the
    // wheel starts.
    for (const double height : {100, 50, 50, 50, 20}) {
        wheel.model().insertBuilder(page(100, height));
    }
    wheel.gameObject_start();
    wait(1s);
    EXPECT_EQ(wheel.controller().getScrollPosition(), 125);

    // The drag of 65 leads from 125 to 60, which is 40 short of the border at 100, so the damping
    // applies to those 40. The second hold reaches 275, which is 25 past 250.
    hold(10, 75);
    EXPECT_NEAR(wheel.controller().getScrollPosition(), 100 - 2 * std::sqrt(40), 1e-9);
    touchUp({50, 75});
    wait(1s);
    hold(190, 40);
    EXPECT_NEAR(wheel.controller().getScrollPosition(), 250 + 2 * std::sqrt(25), 1e-9);
}

TEST_F(ScrollPagesTest, ASwipeOfMoreThan50TurnsOnePage) {
    auto& pages = column<LineSnapScroll>(10, {.focusedIndex = 3});
    // Each swipe starts from the page the last one left. Exactly 50 is not enough, and 180, though
    // longer than three pages, still turns only one.
    const std::pair<double, int> swipes[] = {{-50, 3}, {-51, 4}, {-180, 5}, {51, 4}};
    for (const auto& [travel, focused] : swipes) {
        pull(100, 100 + travel);
        EXPECT_EQ(pages.controller().focusedIndex(), focused);
        EXPECT_EQ(pages.content().y(), -50 * (focused - 1));
        EXPECT_FALSE(pages.controller().dirtyPosition());
    }
}

TEST_F(ScrollPagesTest, APagerThatIsStoppedInASnapOrADragWorksAgain) {
    auto& pages = column<LineSnapScroll>(10, {.elasticOnBorders = true});
    hold(10, 110);
    EXPECT_EQ(pages.content().y(), 20);
    // Stopped with the finger down, the pager must forget the drag, since the lift comes while it
    // is not running.
    pages.gameObject_stop();
    touchUp({50, 110});
    pages.gameObject_start();
    pages.controller().focusOnItem(99);
    step(3);
    EXPECT_TRUE(pages.controller().animatingContent());
    pages.gameObject_stop();
    pages.gameObject_start();
    // A restart does not resume the snap but puts the content at its target at once: page 10, at
    // -50 * 9.
    EXPECT_EQ(pages.content().y(), -450);
    pull(10, 110);
    EXPECT_EQ(pages.content().y(), -400);
}

}  // namespace
}  // namespace qv
