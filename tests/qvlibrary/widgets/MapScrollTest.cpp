/*
 * Drives a draggable, zoomable map with simulated fingers and checks where its content ends up.
 * The fixture puts a map of known size behind a smaller viewport and gives it to the scrolling
 * widget; touches then pan or pinch it, and steps or waits run the time that glides, focus moves
 * and fades need. Results are read from the map's content bounds and from the sliders, so the
 * expected numbers follow from the two sizes.
 */
#include "engine/base/Application.hpp"
#include "engine/input/Touches.hpp"
#include "qvlibrary/style/StyleTest.hpp"
#include "qvlibrary/widgets/mapscroll/QVMapScroll.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

class MapScrollTest : public StyleTest {
protected:
    /// A map of 1000 by 800 whose top left corner is on that of a viewport of 300 by 400.
    void open(MapScrollParams params = {}) {
        require<Touches>().setMultitouch(true);
        map = make<Group>();
        map->add<Rect>(0, 0, 1000, 800);
        // A rectangle is placed by its centre, so the content spans -500 to 500 about the map's
        // origin and this position brings its left edge to 0.
        map->setPosition(500, 400);
        params.borders = {0, 0, 300, 400};
        // The returned reference is dropped at once: scroll is a plain pointer and does not keep
        // the widget alive.
        scroll = QVMapScroll::addMapScrolling(map, params).get();
    }

    void TearDown() override {
        map.reset();
        StyleTest::TearDown();
    }

    /// Too slow to be a flick.
    void pull(Vec2 from, Vec2 to) {
        touchDown(from);
        touchMove(to);
        wait(300ms);
        touchUp(to);
    }

    Vec2 corner() const { return {map->contentBounds().xMin, map->contentBounds().yMin}; }

    Ref<Group> map;
    QVMapScroll* scroll = nullptr;
};

TEST_F(MapScrollTest, APanNeverUncoversAnEdgeAndTheSlidersFollow) {
    open();
    const auto& slider = *scroll->bars().bottom().slider;
    // Of the map's width 300 in 1000 is visible, so the slider takes 300 * 300 / 1000 = 90 of the
    // bar.
    EXPECT_THAT(slider.contentBounds(), isBox({0, 402.5, 90, 407.5}));

    pull({100, 100}, {150, 130});
    EXPECT_EQ(corner(), (Vec2{0, 0}));
    // The pull asks for -800, but the map's right edge meets the viewport's at 300 - 1000 = -700.
    // The slider is then at the end of its own travel, 300 - 90 = 210.
    pull({250, 100}, {-550, 60});
    EXPECT_EQ(corner(), (Vec2{-700, -40}));
    EXPECT_EQ(scroll->offset(), corner());
    EXPECT_THAT(slider.contentBounds(), isBox({210, 402.5, 300, 407.5}));

    map->setX(520);
    pull({100, 100}, {101, 100});
    EXPECT_EQ(corner().x, 0) << "a move that would widen a gap closes it";
}

TEST_F(MapScrollTest, DecoratingLeavesTheMapWhereItWas) {
    map = make<Group>();
    map->add<Rect>(500, 400, 1000, 800);
    scroll = QVMapScroll::addMapScrolling(map, {.borders = {0, 0, 300, 400}}).get();
    EXPECT_THAT(map->contentBounds(), isBox({0, 0, 1000, 800}));
    EXPECT_EQ(map->position(), (Vec2{500, 400})) << "its position is the centre of its content";
    EXPECT_THAT(scroll->bars().bottom().slider->contentBounds(), isBox({0, 402.5, 90, 407.5}));
}

TEST_F(MapScrollTest, OnlyAQuickFlickGlidesAndATouchStopsIt) {
    open();
    pull({250, 100}, {150, 100});
    wait(500ms);
    EXPECT_EQ(corner().x, -100);

    touchDown({250, 100});
    step(10);
    touchMove({150, 100});
    touchUp({150, 100});
    wait(1s);
    // Seven steps of a glide, each 0.9 times the one before: 1 + 0.9 + ... + 0.9^6 is (1 - 0.9^7)
    // / 0.1, about 5.22 times the first step.
    const double glided = 0.5 * kStep.count() * (1 - std::pow(0.9, 7)) / 0.1;
    EXPECT_NEAR(corner().x, -200 - glided, 0.01);

    drag({250, 100}, {200, 100}, 2);
    touchDown({100, 100});
    const double held = corner().x;
    wait(300ms);
    EXPECT_EQ(corner().x, held);
    touchUp({100, 100});

    // Slower than a glide goes on, so it makes one move.
    wait(1s);
    const double before = corner().x;
    touchDown({250, 100});
    step(10);
    touchMove({225, 100});
    touchUp({225, 100});
    wait(1s);
    // The 25 that the finger itself pulled is taken off, which leaves what the release added.
    const double glide = before - 25 - corner().x;
    EXPECT_GT(glide, 1);
    EXPECT_LT(glide, 0.25 * kStep.count());
}

TEST_F(MapScrollTest, APinchZoomsInStepsAboutTheCentre) {
    open();
    const Vec2 middle = map->contentToLocal({150, 200});
    touchDown({100, 200}, 1);
    touchDown({200, 200}, 2);
    touchMove({201, 200}, 2);
    // The fingers are now 104 apart instead of 100, too little for a step. At 120 the scale grows
    // by one step of 1.05, and the larger change down to 80 is again one step, of 0.95.
    touchMove({204, 200}, 2);
    EXPECT_EQ(map->xScale(), 1);
    touchMove({220, 200}, 2);
    EXPECT_DOUBLE_EQ(map->xScale(), 1.05);
    EXPECT_NEAR((map->localToContent(middle) - Vec2{150, 200}).length(), 0, 1e-6);
    touchMove({180, 200}, 2);
    EXPECT_DOUBLE_EQ(map->yScale(), 1.05 * 0.95);

    scroll->canZoom(false);
    const Bounds before = map->contentBounds();
    touchMove({280, 200}, 2);
    EXPECT_EQ(map->contentBounds(), before);
    touchUp({280, 200}, 2);
    // After the pinch the first move of the finger that stays only sets a new starting point, so
    // 90 to 70 pans by 20.
    touchMove({90, 200}, 1);
    touchMove({70, 200}, 1);
    EXPECT_NEAR(corner().x, before.xMin - 20, 1e-6);
}

TEST_F(MapScrollTest, TheZoomKeepsToItsLimits) {
    // By default the map still has to cover the viewport, so the smallest scale is the larger of
    // 300 / 1000 and 400 / 800, that is 0.5. Going by the larger side allows 0.3, which leaves 400
    // - 240 = 160 of height, split into 80 above and below. A maximum of 0.25 wins over the
    // covering rule.
    const std::tuple<MapZoomParams, double, Bounds> cases[] = {
        {{.max = 2}, 5, {-150, -200, 1850, 1400}},
        {{}, 0.1, {0, 0, 500, 400}},
        {{.min = 0.8}, 0.1, {0, 0, 800, 640}},
        {{.limitByLargerSide = true}, 0.1, {0, 80, 300, 320}},
        {{.max = 0.25}, 1, {25, 100, 275, 300}}};
    for (const auto& [limits, factor, bounds] : cases) {
        open({.zoomParams = limits});
        scroll->zoom(factor);
        EXPECT_THAT(map->contentBounds(), isBox(bounds));
        EXPECT_NEAR(scroll->bars().side().slider->height(),
                    400 * std::min(1.0, 400 / bounds.height()), 1e-6);
    }
}

TEST_F(MapScrollTest, AFocusMoveTakesTheControlsAndGivesThemBack) {
    open();
    std::vector<bool> cancelled;
    const auto note = [&](bool was) { cancelled.push_back(was); };
    touchDown({100, 100});
    scroll->focusOnPoint(300, 0, note);
    touchUp({100, 100});
    // A second focus move replaces the first, whose callback hears true; the second hears false
    // when it arrives after 25 steps.
    scroll->focusOnPoint(100, 50, note);
    EXPECT_THAT(cancelled, ElementsAre(true));
    step(24);
    EXPECT_FALSE(scroll->mapControl());
    step();
    EXPECT_THAT(cancelled, ElementsAre(true, false));
    EXPECT_NEAR((map->localToContent({100, 50}) - Vec2{150, 200}).length(), 0, 1e-6);
    EXPECT_FALSE(scroll->barControl());

    pull({100, 100}, {130, 100});
    // The point at 100, 50 now lies in the viewport's centre, which puts the corner at -450; the
    // pull of 30 gives -420.
    EXPECT_NEAR(corner().x, -420, 1e-6) << "the finger that left meanwhile is not held";

    scroll->focusOnPoint(0, 0, note);
    scroll->removeSelf();
    step(30);
    EXPECT_THAT(cancelled, SizeIs(2));
}

TEST_F(MapScrollTest, SlidersCanBeDraggedAndFadeWhenTheMapRests) {
    open();
    wait(2s);
    pull({305, 100}, {305, 150});
    EXPECT_EQ(corner().y, 0);
    scroll->enableBarControl();
    pull({305, 100}, {305, 150});
    // The slider is 200 long and has 200 to travel for the map's 400, so 50 on the bar moves the
    // map by 100.
    EXPECT_EQ(corner().y, -100);
    EXPECT_DOUBLE_EQ(scroll->bars().side().slider->y(), 150);

    scroll->moveGroup({-1, 0});
    wait(450ms);
    EXPECT_EQ(scroll->bars().alpha(), 1);
    wait(600ms);
    EXPECT_EQ(scroll->bars().alpha(), 0);
    scroll->hideBars();
    scroll->zoom(1.1);
    wait(200ms);
    EXPECT_EQ(scroll->bars().alpha(), 1);
    EXPECT_FALSE(scroll->bars().barsVisible());
}

TEST_F(MapScrollTest, TheOverlayLetsTapsThroughAndTakesDragsAndPinches) {
    open({.useOverlay = true});
    int released = 0;
    map->add<Rect>(-400, -300, 160, 160)->touch.add([&](const TouchEvent& event) {
        released += event.phase == TouchPhase::ended;
        return true;
    });
    tapAt({100, 100});
    EXPECT_EQ(released, 1);

    touchDown({100, 100});
    touchMove({95, 100});
    touchMove({75, 100});
    wait(300ms);
    touchUp({75, 100});
    // The first 5 only decide that this is a drag; the map follows from 95 to 75, and the button
    // hears no end of the touch.
    EXPECT_EQ(corner().x, -20);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(scroll->overlay()->touches(), 0);

    touchDown({50, 100}, 1);
    touchDown({100, 100}, 2);
    touchMove({101, 100}, 2);
    touchMove({130, 100}, 2);
    EXPECT_DOUBLE_EQ(map->xScale(), 1.05);
    // Neither finger has lifted, so the suspension itself has to clear both counts.
    require<Application>().send({SystemEvent::Type::suspend});
    EXPECT_EQ(scroll->hitArea().numTouches(), 0);
    EXPECT_EQ(scroll->overlay()->touches(), 0);
}

TEST_F(MapScrollTest, AButtonThatKeepsItsTouchLeavesNoFingerBehind) {
    open({.useOverlay = true});
    map->add<Rect>(-400, -300, 60, 60)->touch.add([](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) require<Stage>().setFocus(*event.target);
        return true;
    });
    pull({100, 100}, {50, 100});
    EXPECT_EQ(corner().x, 0);
    // Had the button's finger still been counted, this one would make a pinch instead of a pan.
    pull({250, 300}, {200, 300});
    EXPECT_EQ(corner().x, -50);
}

}  // namespace
}  // namespace qv
