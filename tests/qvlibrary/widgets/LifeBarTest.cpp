/*
 * Sets values on a life bar made of three stacked segments and reads how far each has filled, at
 * once or after a wait. A value is spread over the segments from the lowest up, and an animated
 * change moves them one after another, so the waits are sums of the segments' times. The labelled
 * bar adds a number that counts along at its own pace. A separate indicator shows a whole level
 * through swapped marker pictures.
 */
#include "qvlibrary/style/StyleTest.hpp"
#include "qvlibrary/widgets/bars/LabeledLifeBar.hpp"
#include "qvlibrary/widgets/bars/QVLevelIndicator.hpp"

namespace qv {
namespace {

class LifeBarTest : public StyleTest {
protected:
    /// Three segments of 10 by 10, each worth 10.
    static QVLifeBar::Params layered(QVLifeBar::Params params = {}) {
        // Overwrites the pictures and the segment value and keeps the caller's other settings;
        // full is 30.
        params.fillImages = {frame("red"), frame("green"), frame("blue")};
        params.barValue = 10;
        return params;
    }

    /// How many of its 10 units each moving segment shows.
    static std::vector<long> shown(const QVLifeBar& bar) {
        std::vector<long> units;
        for (const auto& image : bar.fillImages()) {
            // A moving segment goes from x -10 when empty to 0 when full.
            units.push_back(std::lround(image->x() + 10));
        }
        return units;
    }

    int completions = 0;
    const Action count = [this] { ++completions; };
};

TEST_F(LifeBarTest, AValueFillsTheSegmentsFromTheLowest) {
    const auto bar = make<QVLifeBar>(layered());
    // Values are held to the range of 0 to 30, so 35 fills everything and -4 empties everything.
    const std::pair<double, std::vector<long>> cases[] = {
        {25, {10, 10, 5}}, {10, {10, 0, 0}}, {35, {10, 10, 10}}, {-4, {0, 0, 0}}};
    for (const auto& [value, units] : cases) {
        bar->setValue(value, false, count);
        EXPECT_EQ(shown(*bar), units) << value;
    }
    EXPECT_EQ(completions, 4);
    EXPECT_THROW(make<QVLifeBar>(QVLifeBar::Params{}), AssertionError);
}

TEST_F(LifeBarTest, AChangeRunsThroughTheSegmentsInTurn) {
    const auto bar = make<QVLifeBar>(layered({.initialValue = 5, .speed = 0.01}));
    bar->setValue(25, true, count);
    // At 0.01 units per ms the first segment's missing 5 take 500 ms, and the second has then
    // covered about 5. The whole change takes 2000 ms, less than the 1020 + 1100 ms that run
    // outside the pause.
    wait(1020ms);
    EXPECT_THAT(shown(*bar), ElementsAre(10, 5, 0));
    bar->pause();
    wait(5s);
    bar->resume();
    EXPECT_EQ(completions, 0);
    wait(1100ms);
    EXPECT_THAT(shown(*bar), ElementsAre(10, 10, 5));
    EXPECT_EQ(completions, 1);

    bar->setValue(5, true, count);
    wait(1020ms);
    EXPECT_THAT(shown(*bar), ElementsAre(10, 5, 0));
    // A new change replaces the running one and drops its callback, so the count stays at 1.
    bar->setValue(18, true);
    wait(3s);
    EXPECT_THAT(shown(*bar), ElementsAre(10, 8, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(LifeBarTest, WithAFixedTimeAFullSegmentTakesItsStepToo) {
    const auto bar =
        make<QVLifeBar>(layered({.initialValue = 15, .isFixedTime = true, .animationTime = 200ms}));
    // Three steps of 200 ms end at 600. If the full first segment were skipped, the change would
    // be over at 400 and the first check would fail.
    bar->setValue(25, true, count);
    wait(550ms);
    EXPECT_EQ(completions, 0);
    wait(150ms);
    EXPECT_EQ(completions, 1);
}

TEST_F(LifeBarTest, EachAnimationReachesItsOwnTarget) {
    using Reading = double (*)(const QVLifeBar&);
    // Each case gives the reading at 0 and at 5, half a segment. The rotation covers half of the
    // 120 degrees from -90 to 30, which is -30, and the mask's scale reaches half of 2.
    const std::tuple<QVLifeBar::Animation, Reading, double, double> cases[] = {
        {kLifeBarAnimationScaleFill, [](auto& bar) { return bar.fillImages()[0]->xScale(); }, 1e-5,
         0.5},
        {kLifeBarAnimationScaleFill, [](auto& bar) { return bar.fillImages()[0]->yScale(); }, 1, 1},
        {kLifeBarAnimationRotate, [](auto& bar) { return bar.fillImages()[0]->rotation(); }, -90,
         -30},
        {kLifeBarAnimationMoveMask, [](auto& bar) { return bar.fillGroup().mask()->x; }, -10, -5},
        {kLifeBarAnimationScaleMask, [](auto& bar) { return bar.fillGroup().mask()->scaleX; }, 1e-5,
         1}};
    for (const auto& [animation, read, empty, half] : cases) {
        const auto bar = make<QVLifeBar>(layered(
            {.maskScale = {2, 2}, .initialAngle = -90, .finalAngle = 30, .animation = animation}));
        EXPECT_DOUBLE_EQ(read(*bar), empty);
        bar->setValue(5, true);
        wait(200ms);
        EXPECT_DOUBLE_EQ(read(*bar), half);
    }
}

TEST_F(LifeBarTest, WithoutAMaskOnlyAnAnimatedMaskStepFails) {
    for (const QVLifeBar::Animation& animation :
         {QVLifeBar::Animation(kLifeBarAnimationMoveMask),
          QVLifeBar::Animation(kLifeBarAnimationScaleMask)}) {
        const auto bar = make<QVLifeBar>(layered({.mask = "", .animation = animation}));
        // The same kind of animation accepts a change without animation, which completes at once;
        // the animated one is refused.
        bar->setValue(15, false, count);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(refusal([&] { bar->setValue(25, true); }),
                  "ERROR : QVLifeBar : this animation needs a mask");
        completions = 0;
    }
    EXPECT_NE(make<QVLifeBar>(layered())->fillGroup().mask(), nullptr);
}

TEST_F(LifeBarTest, TheLabelCountsAndStopsWithTheBar) {
    const auto bar = make<LabeledLifeBar>(
        LabeledLifeBar::Params{.bar = layered({.initialValue = 25, .speed = 0.01}),
                               .totalValue = 100,
                               .labelStyle = TextStyle{},
                               .totalLabelFormat = "%d%%"});
    EXPECT_EQ(bar->label().text(), "25/100%");
    bar->setValue(5, true);
    // The stop comes in mid-count, so the label must hold a number between the two ends, and the
    // same one 3 s later.
    wait(600ms);
    bar->stop();
    const double stoppedAt = bar->label().value();
    EXPECT_THAT(stoppedAt, testing::AllOf(testing::Gt(5), testing::Lt(25)));
    wait(3s);
    EXPECT_EQ(bar->label().value(), stoppedAt);
    bar->setValue(7);
    EXPECT_EQ(bar->label().text(), "7/100%");

    // The label covers the bar's 20 units of travel half as fast again as the bar: in 1333 ms.
    bar->setValue(27, true);
    wait(1340ms);
    EXPECT_EQ(bar->label().text(), "27/100%");
    // After 1340 ms the bar itself has covered about 13.4 of the 20 units, from 7 to 20.4, so the
    // third segment has barely begun.
    EXPECT_THAT(shown(*bar), ElementsAre(10, 10, testing::Lt(2)));
}

TEST_F(LifeBarTest, AnIndicatorSpreadsItsMarkersAndFillsTheFirstOnes) {
    const auto indicator = QVLevelIndicator::newDiscreteIndicator(
        {.levels = std::vector(3, QVLevelIndicator::MarkerStyle{frame("red"), frame("green")}),
         .offset = {.y = 4, .width = 100}});
    // Three markers over a width of 100 stand at 0, 50 and 100, each lowered by the offset of 4.
    EXPECT_EQ(indicator->markers()[1]->position(), (Vec2{50, 4}));
    EXPECT_THAT(visibleFrames(), ElementsAre("green", "red", "red"));
    // Levels beyond either end are accepted: 7 lights every marker and -1 lights none.
    indicator->setLevel(7);
    EXPECT_THAT(visibleFrames(), ElementsAre("green", "green", "green"));
    indicator->setLevel(-1);
    EXPECT_THAT(visibleFrames(), ElementsAre("red", "red", "red"));
}

}  // namespace
}  // namespace qv
