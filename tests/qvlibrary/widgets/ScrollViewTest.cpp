/*
 * Drives a scroll view of 200 by 200 with simulated touches and checks where its content and
 * scroll bar come to rest. The open helper builds a new view whose listener writes each event as a
 * short line into heard, so tests can compare the order of events as well as positions. Content
 * offsets run negative as the content moves up or left. Time passes only through the stepping and
 * waiting calls, which is why a reading taken before a wait shows a glide or spring still under
 * way.
 */
#include "engine/display/Shapes.hpp"
#include "qvlibrary/style/StyleTest.hpp"
#include "qvlibrary/widgets/buttons/WidgetButton.hpp"
#include "qvlibrary/widgets/scrollview/ScrollView.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

/// A window of 200 by 200 in the screen's top left corner.
class ScrollViewTest : public StyleTest {
protected:
    // Runs before the fixture's SetUp, so the platform is known from the start; a test that
    // changes it later calls relaunch.
    ScrollViewTest() { device.platformName = "iPhone OS"; }

    // Removes the last view first, so a test may open several in turn. Size and listener in the
    // options are overwritten here, whatever the caller passes.
    void open(ScrollViewOptions options, Size content = {200, 1000}) {
        removeAndReset(view);
        options.width = options.height = 200;
        options.listener = [this](const ScrollViewEvent& event) {
            // Both tables are indexed by the enum values, so their order must match the enums.
            static constexpr const char* kPhases[] = {"began", "moved", "ended", "cancelled"};
            static constexpr const char* kWays[] = {" up", " down", " left", " right"};
            // An event without a touch comes from the content reaching an end and is logged as
            // "limit"; a direction is added only if the event has one.
            std::string line =
                event.touch ? kPhases[static_cast<int>(event.touch->phase)] : "limit";
            if (event.direction) line += kWays[static_cast<int>(*event.direction)];
            heard.push_back(line);
        };
        view = widget::newScrollView(options);
        view->add<Rect>(Bounds{0, 0, content.width, content.height});
        step();
        // Drops what the opening itself may have logged, so the tests see only events of their own
        // touches.
        heard.clear();
    }

    double y() const { return view->getContentPosition().y; }

    void TearDown() override {
        // The view must go before the base fixture takes down what it lives in; as a member it
        // would otherwise last until the destructor.
        view.reset();
        StyleTest::TearDown();
    }

    Ref<WidgetScrollView> view;
    std::vector<std::string> heard;
};

TEST_F(ScrollViewTest, AQuickDragGlidesIntoTheEndAndSpringsBackOntoIt) {
    open({.bottomPadding = 10});
    const auto bar = view->scrollBar();
    // The bar is 24 high in a window of 200, which leaves it 176 to travel.
    EXPECT_THAT(bar->contentBounds(), isBox({192, 0, 200, 24}));
    EXPECT_EQ(bar->alpha(), 0);

    drag({100, 190}, {100, 40}, 3);
    EXPECT_EQ(bar->alpha(), 1);
    step();
    // Three quick moves of 50 bring the content to -150; the glide that follows has slowed twice
    // by 0.972 in this frame.
    EXPECT_NEAR(y(), -150 - 1.5 * 0.972 * 0.972 * kStep.count(), 0.01);
    wait(3s);
    EXPECT_THAT(heard,
                ElementsAre("began", "moved up", "moved up", "moved up", "ended", "limit up"));
    // The end lies at 200 - 1000, less the bottom padding of 10.
    EXPECT_EQ(y(), -810);
    EXPECT_THAT(bar->contentBounds(), isBox({192, 176, 200, 200}));
    EXPECT_EQ(bar->alpha(), 0);
}

TEST_F(ScrollViewTest, PastAnEndTheBarWaitsWhereItWasUntilTheContentSpringsBack) {
    open({});
    const auto bar = view->scrollBar();
    touchDown({100, 150});
    touchMove({100, 130});
    touchMove({100, 140});
    EXPECT_EQ(y(), -10);
    // The content can travel 1000 - 200 = 800 and the bar 176, so 10 units of scrolling move the
    // bar by 2.2.
    EXPECT_NEAR(bar->contentBounds().yMin, 10.0 / 800 * 176, 1e-9);
    touchMove({100, 170});
    // This move of 30 starts inside the range, at -10, so it counts in full even though it ends
    // outside.
    EXPECT_EQ(y(), 20);
    EXPECT_NEAR(bar->contentBounds().yMin, 10.0 / 800 * 176, 1e-9);
    touchUp({100, 170});
    EXPECT_EQ(bar->contentBounds().yMin, 0);
}

TEST_F(ScrollViewTest, ASlowDragOrANewTouchLeavesNoGlide) {
    open({.autoHideScrollBar = false});
    // Ten units a move is too slow to glide, so the content stays exactly where the finger left
    // it.
    drag({100, 190}, {100, 30}, 16);
    wait(1s);
    EXPECT_EQ(y(), -160);
    EXPECT_EQ(view->scrollBar()->alpha(), 1);

    drag({100, 190}, {100, 130}, 3);
    step(3);
    const double caught = y();
    EXPECT_LT(caught, -220);
    // A tap during the glide stops it, and the content keeps the place where it was caught.
    tapAt({100, 100});
    wait(1s);
    EXPECT_EQ(y(), caught);
}

TEST_F(ScrollViewTest, PastAnEndTheContentFollowsAtHalfSpeedOrWithoutBounceNotAtAll) {
    for (const bool bounce : {true, false}) {
        open({.isBounceEnabled = bounce}, {200, 200});
        EXPECT_EQ(view->scrollBar(), nullptr);
        touchDown({100, 20});
        touchMove({100, 40});
        touchMove({100, 80});
        // The first move of 20 starts at the end itself and counts in full. The second starts
        // outside, so its 40 are halved: 20 + 20 = 40.
        EXPECT_EQ(y(), bounce ? 40 : 0);
        touchUp({100, 80});
        wait(450ms);
        EXPECT_EQ(y(), 0);
    }
}

TEST_F(ScrollViewTest, ADragKeepsToTheAxisItStartedOn) {
    open({}, {400, 1000});
    // Each move goes 50 sideways and 10 up, so the drag is taken as horizontal and the upward part
    // is ignored for good. The end is at 200 - 400 = -200.
    drag({180, 100}, {30, 70}, 3);
    wait(2s);
    EXPECT_EQ(view->getContentPosition(), (Vec2{-200, 0}));
    EXPECT_EQ(heard.back(), "limit left");
    EXPECT_EQ(view->scrollBar()->alpha(), 0);

    open({.horizontalScrollDisabled = true}, {400, 1000});
    drag({180, 100}, {30, 70}, 3);
    wait(1s);
    // With the horizontal axis disabled the same drag becomes vertical, and 10 a move leaves no
    // glide.
    EXPECT_EQ(view->getContentPosition(), (Vec2{0, -30}));
}

TEST_F(ScrollViewTest, ATapDuringASidewaysBounceDoesNotLeaveTheContentOutside) {
    open({}, {400, 200});
    drag({20, 100}, {180, 100}, 20);
    // The tap interrupts the spring back; stopping there, as with a glide, would strand the
    // content past its end.
    tapAt({100, 100});
    wait(1s);
    EXPECT_EQ(view->getContentPosition(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, OnAndroidSmallMovesCountAsTheTouchDown) {
    device.platformName = "Android";
    relaunch();
    open({});
    touchDown({100, 100});
    touchMove({100, 85});
    EXPECT_EQ(y(), 0);
    touchMove({100, 75});
    // The move of 15 was heard as another "began" and set a new starting point, so the distance is
    // 75 - 85 = -10 and not -25.
    EXPECT_EQ(y(), -10);
    EXPECT_THAT(heard, ElementsAre("began", "began", "moved up"));
}

TEST_F(ScrollViewTest, ALockedViewOnlyListensAndUnlockingFreesTheVerticalAxis) {
    open({.hideBackground = true, .horizontalScrollDisabled = true, .verticalScrollDisabled = true},
         {10, 1000});
    drag({100, 190}, {100, 100}, 1);
    // With both axes disabled a move has no direction, yet the listener still hears the touch.
    EXPECT_THAT(heard, ElementsAre("began", "moved", "ended"));
    EXPECT_EQ(y(), 0);

    view->setIsLocked(false);
    // The bar is looked for only after a frame has passed since unlocking.
    step();
    EXPECT_NE(view->scrollBar(), nullptr);
    drag({100, 190}, {100, 100}, 30);
    EXPECT_EQ(y(), -90);
}

TEST_F(ScrollViewTest, LockedInTheMiddleOfAPullTheContentStillSpringsBack) {
    open({});
    touchDown({100, 20});
    touchMove({100, 40});
    touchMove({100, 80});
    EXPECT_EQ(y(), 40);
    view->setIsLocked(true);
    // The lock arrives while the content is 40 outside, and the lift must still start the spring.
    touchUp({100, 80});
    wait(450ms);
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollViewTest, AButtonInsideHandsItsTouchOver) {
    open({});
    int releases = 0;
    const auto button =
        view->put(widget::newButton({.width = 80, .height = 80, .shape = ButtonShape{}}), 100, 150);
    button->callbacks.onRelease = [&] { ++releases; };
    // The button gets the touch first and gives it away on its first move, which also takes its
    // focus, so no release is reported.
    button->touch.add([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::moved) view->takeFocus(event);
        return true;
    });
    step();
    drag({100, 180}, {100, 80}, 20);
    // Of twenty moves of 5 the first is used up by the handover: 19 * 5 = 95.
    EXPECT_EQ(y(), -95);
    EXPECT_FALSE(button->isFocus());
    EXPECT_EQ(releases, 0);

    heard.clear();
    // Starts 50 units right of the window: the listener hears it, but no direction is found.
    drag({250, 100}, {150, 100}, 1);
    EXPECT_THAT(heard, ElementsAre("began", "moved", "ended"));
}

TEST_F(ScrollViewTest, ScrollsToAnEdgeOrAPositionAndReturnsForANewBar) {
    open({.topPadding = 5, .bottomPadding = 10}, {300, 1000});
    int arrivals = 0;
    view->scrollTo(WidgetScrollView::Edge::bottom, 200ms, [&] { ++arrivals; });
    // Runs alongside the vertical scroll, as each moves its own axis; neither cancels the other.
    view->scrollTo(WidgetScrollView::Edge::right);
    wait(450ms);
    EXPECT_EQ(view->getContentPosition(), (Vec2{-100, -810}));
    // Leaving out x keeps the horizontal offset of -100. The tap below does not stop a scroll
    // started by code, so its completion still runs.
    view->scrollToPosition({.y = -300, .onComplete = [&] { ++arrivals; }});
    tapAt({100, 100});
    wait(450ms);
    EXPECT_EQ(view->getContentPosition(), (Vec2{-100, -300}));
    EXPECT_EQ(arrivals, 2);

    view->setScrollHeight(400);
    step();
    // A new height sends the content back to the top, which is 5 because of the top padding.
    EXPECT_EQ(y(), 5);
    EXPECT_EQ(view->scrollBar()->height(), 50);
}

TEST_F(ScrollViewTest, AScaleIsUndoneUntilTheViewIsRemoved) {
    open({});
    view->setScale(2);
    // The scale is put back by the next frame, not by setScale itself, so a step is needed before
    // looking.
    step();
    EXPECT_EQ(view->xScale(), 1);
    EXPECT_THAT(console, Contains("widget.newScrollView\tDoes not support scaling"));

    drag({100, 190}, {100, 40}, 3);
    // The view leaves the screen in mid-glide, while the fixture's Ref keeps it readable. Its
    // offset must then stand still.
    view->removeSelf();
    step();
    const double left = y();
    wait(1s);
    EXPECT_EQ(y(), left);
}

TEST_F(ScrollViewTest, AStyleGivesTheOptionsButTheCallerTheSizes) {
    // The padding comes from the style, but its scrollHeight is ignored. With a height of 1000 the
    // drag of 80 would have stuck; here the content springs back to 0.
    view = newScrollView({.style = ScrollViewStyle{.topPadding = 8, .scrollHeight = 1000},
                          .top = 40,
                          .height = 100});
    EXPECT_THAT(view->contentBounds(), isBox({0, 40, 320, 140}));
    drag({100, 130}, {100, 50}, 20);
    wait(1s);
    EXPECT_EQ(y(), 0);
    view->scrollTo();
    wait(450ms);
    EXPECT_EQ(y(), 8);
}

}  // namespace
}  // namespace qv
