/*
 * Sets percents and values on two kinds of bar, lets time pass with waits or steps, and reads back
 * the fill's position, the label, the sound and the callbacks. Changes may be animated, so the
 * waits follow from distance and speed and end just before or just after an expected arrival. The
 * first fixture counts completions in a member that its shared callback captures, while the second
 * builds bars whose queued changes run one by one.
 */
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/style/StyleTest.hpp"
#include "qvlibrary/widgets/bars/LevelBar.hpp"
#include "qvlibrary/widgets/bars/QVLoadingBar.hpp"

namespace qv {
namespace {

constexpr char kMask[] = "qvlibrary/QVAssets/QVLevelBar/mask.png";

class LoadingBarTest : public StyleTest {
protected:
    /// Its one fill is 10 by 10, unless the parameters bring their own.
    static Ref<QVLoadingBar> newBar(QVLoadingBar::Params params) {
        // This fill runs from x -10 when empty to 0 when full, and the positions expected below
        // build on that.
        if (params.fillImages.empty()) params.fillImages = {{frame("red"), 1}};
        return make<QVLoadingBar>(params);
    }

    static DisplayObject& fillOf(const Ref<QVLoadingBar>& bar) {
        return *bar->fillImages().front().image;
    }

    int completions = 0;
    const Action count = [this] { ++completions; };
};

TEST_F(LoadingBarTest, AValueShowsAsItsDistanceFromTheMinimum) {
    // Each case holds minimum, maximum, value and percent. The distance has no sign, so -20 on a
    // range of 0 to 100 gives 0.2, and it is not capped, so 150 gives 1.5. Equal limits give 0
    // instead of a division by zero.
    const std::array<double, 4> cases[] = {{0, 100, 50, 0.5},
                                           {0, 100, -20, 0.2},
                                           {100, 0, 25, 0.75},
                                           {0, 100, 150, 1.5},
                                           {5, 5, 9, 0}};
    for (const auto& [min, max, value, percent] : cases) {
        const auto bar = newBar({.initialValue = value, .minValue = min, .maxValue = max});
        EXPECT_DOUBLE_EQ(bar->percent(), percent);
        EXPECT_DOUBLE_EQ(fillOf(bar).x(), -10 + 10 * percent);
        // The value comes back as it was set, even -20, and not as recomputed from the percent.
        EXPECT_EQ(bar->value(), min == max ? 0 : value);
    }
}

TEST_F(LoadingBarTest, TheOrientationSaysWhereAFillComesFrom) {
    const std::tuple<Vec2, Vec2, Vec2> cases[] = {{{1, 0}, {-13, -4}, {0.001, 1}},
                                                  {{-1, 0}, {7, -4}, {1, 1}},
                                                  {{0, 1}, {-3, -14}, {1, 0.001}},
                                                  {{0, -1}, {-3, 6}, {1, 1}}};
    for (const auto& [orientation, position, scale] : cases) {
        // A fill's own inset of 4 wins over the bar's 50, while the left inset of 3 comes from the
        // bar. An empty fill lies one length back against the orientation: -10 - 3 = -13 for {1,
        // 0}, and 10 - 3 = 7 for {-1, 0}.
        const auto bar = newBar({.fillImages = {{.image = frame("red"), .fillInsetTop = 4},
                                                {frame("blue"), 1, kLoadingBarAnimationScale}},
                                 .fillInsetLeft = 3,
                                 .fillInsetTop = 50,
                                 .orientation = orientation});
        const DisplayObject& scaled = *bar->fillImages()[1].image;
        EXPECT_EQ(fillOf(bar).position(), position);
        EXPECT_EQ((Vec2{scaled.xScale(), scaled.yScale()}), scale);
    }
}

TEST_F(LoadingBarTest, AChangeCompletesOnceWhenTheSlowestFillHasArrived) {
    // The scaled fill grows to 38.2 units, which at 0.05 units per ms takes about 764 ms, between
    // the two checks at 730 and 800 ms. The moving fill needs just 200 ms.
    const auto bar = newBar({.fillImages = {{frame("red"), 1, kLoadingBarAnimationScale},
                                            {frame("blue"), 1},
                                            {frame("green"), 1, QVLoadingBar::Animation{}}},
                             .maxXScale = 3.82,
                             .speed = 0.05});
    bar->setPercent(1, true, count);
    wait(730ms);
    EXPECT_EQ(completions, 0);
    wait(70ms);
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(fillOf(bar).xScale(), 3.82);

    // A change to the percent already shown still completes, though not inside the call. One
    // without animation completes before it returns, which brings the count to 3.
    bar->setPercent(1, true, count);
    EXPECT_EQ(completions, 1);
    step(2);
    bar->setPercent(0, false, count);
    EXPECT_EQ(completions, 3);
}

TEST_F(LoadingBarTest, APauseDelaysAChangeAndAStopOrARemovalDropsIt) {
    // Ten units at 0.02 per ms take 500 ms, so 250 ms bring the fill halfway, to x -5. The second
    // spent paused must not count.
    const auto bar = newBar({.speed = 0.02});
    bar->setValue(100, true, count);
    wait(250ms);
    bar->pause();
    wait(1s);
    bar->resume();
    EXPECT_NEAR(fillOf(bar).x(), -5, 0.5);
    wait(300ms);
    EXPECT_EQ(completions, 1);

    bar->setValue(0, true, count);
    wait(250ms);
    bar->stop();
    wait(1s);
    EXPECT_NEAR(fillOf(bar).x(), -5, 0.5);
    // A removal in mid-change must drop the callback as the stop did, so the count stays at 1.
    bar->setValue(0, true, count);
    bar->removeSelf();
    wait(1s);
    EXPECT_EQ(completions, 1);
}

TEST_F(LoadingBarTest, AMaskClipsTheFills) {
    // The stage keeps the bar, so the returned reference may be dropped. The fill is 200 wide and
    // would cover both points, but the mask is centred on 100 + 50 and leaves 105 uncovered.
    newBar({.initialValue = 100,
            .x = 100,
            .y = 100,
            .fillImages = {{frame("red"), 1, kLoadingBarAnimationScale}},
            .maxXScale = 20,
            .mask = kMask,
            .maskProperties = {.maskX = 50, .maskScaleX = 0.5}});
    const Screenshot shot;
    EXPECT_THAT(shot.at(150, 100), looksLike(kRed));
    EXPECT_THAT(shot.at(105, 100), testing::Not(looksLike(kRed)));
}

class LevelBarTest : public StyleTest {
protected:
    static LevelBarStyle style() {
        return {TextStyle{.size = 12}, frame("red"), frame("blue"), kMask};
    }

    static Ref<LevelBar> newBar(double percent) {
        // The fill's x is the percent's share of 200, so 30 percent puts it at 60.
        return newLevelBar({.style = style(), .initialPercent = percent, .maxX = 200});
    }

    const SoundInfo hum{
        .file = "qvlibrary/QVAssets/Sounds/snd_generic_button.ogg", .loops = -1, .channel = {5}};
};

TEST_F(LevelBarTest, ChangesRunOneAfterAnotherAndLeaveTheBarInPlace) {
    const auto bar = newBar(0);
    const Bounds label = bar->levelTextLabel()->contentBounds();
    // The second change waits for the first: after 350 ms the fill is still just short of 60, and
    // it reaches 120 after more than 650 ms.
    bar->setPercentComplete(30);
    bar->setPercentComplete(60);
    wait(350ms);
    EXPECT_NEAR(bar->fill()->x(), 58, 3);
    wait(300ms);
    EXPECT_TRUE(bar->isBusy());
    wait(120ms);
    EXPECT_EQ(bar->fill()->x(), 120);
    EXPECT_THAT(bar->levelTextLabel()->contentBounds(), isBox(label));
}

TEST_F(LevelBarTest, ALevelUpFillsWithItsSoundThenRenamesAndEmpties) {
    const auto bar = newBar(40);
    std::string labelAtCallback;
    bar->levelUp({.level = 5,
                  .callback = [&] { labelAtCallback = bar->levelTextLabel()->text(); },
                  .barSound = hum});
    wait(680ms);
    EXPECT_THAT(visibleTexts(), ElementsAre("LEVEL 01"));
    EXPECT_TRUE(require<Audio>().isPlaying(5));
    // A pause silences the channel and holds the fill, so the 680 and 120 ms around it add up to
    // one run of 800 ms.
    bar->pause();
    wait(1s);
    EXPECT_FALSE(require<Audio>().isPlaying(5));
    bar->resume();
    wait(120ms);
    EXPECT_EQ(labelAtCallback, "LEVEL 05");
    EXPECT_EQ(bar->fill()->x(), 0);
    EXPECT_FALSE(require<Audio>().isPlaying(5));
    EXPECT_THAT(bar->sounds(), ElementsAre(SoundRef(hum)));
}

TEST_F(LevelBarTest, ACallbackHoldsTheQueueBackAndAStopFreezesTheBar) {
    const auto bar = newBar(0);
    // This callback does nothing, and the change to 50 stays in the buffer behind it, with the
    // fill at 20.
    bar->setPercentComplete(10, [] {});
    bar->setPercentComplete(50);
    wait(1s);
    EXPECT_EQ(bar->fill()->x(), 20);
    EXPECT_THAT(bar->actionBuffer(), SizeIs(1));

    bar->setPercentComplete(20);
    bar->stop();
    // After a stop even a change without animation is ignored; it would have put the fill at 180.
    bar->setPercentComplete({.percent = 90, .notAnimated = true});
    wait(1s);
    EXPECT_EQ(bar->fill()->x(), 20);
}

TEST_F(LevelBarTest, AMissingPictureIsNamed) {
    LevelBarStyle broken = style();
    broken.fill = frame("pink");
    EXPECT_THAT(refusal([&] { newLevelBar({.style = broken}); }),
                StartsWith("ERROR : QVStyle : newLevelBar - Cant find level bar fill\n"));
}

}  // namespace
}  // namespace qv
