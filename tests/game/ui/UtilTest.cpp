/*
 * Tests the small interface helpers: time labels, range checks, fitting, greying, masks and
 * skeleton buttons. The first two are plain functions and need no engine, while the others work on
 * display objects and use the screen fixture.
 */
#include "engine/display/Shapes.hpp"
#include "game/ui/SkeletonButton.hpp"
#include "game/ui/Util.hpp"
#include "support/ScreenTest.hpp"

namespace game::Util {
namespace {

using UtilTest = support::ScreenTest;

TEST(TimeLabel, DropsWhatIsNotNeededAndBlinksFromADayOn) {
    // Times below zero read as zero, and fractions are cut off, so 59.9 seconds is 00:59. From a
    // day on the seconds are left out and the colon blinks instead: it is there at 24 hours and
    // missing one second later.
    const std::pair<Seconds, const char*> labels[] = {
        {-5s, "00:00"},    {59.9s, "00:59"},       {1h, "01:00:00"},        {24h - 1s, "23:59:59"},
        {24h, "1d 00:00"}, {24h + 1s, "1d 00 00"}, {25h + 1min, "1d 01:01"}};
    for (const auto& [time, label] : labels) {
        EXPECT_EQ(newTimeLabel(time), label);
    }
    // The short form has hours and minutes only, without padding and without days, so 48 hours
    // stays 48:0.
    EXPECT_EQ(newTimeLabel(1h + 2min + 5s, true), "1:2");
    EXPECT_EQ(newTimeLabel(48h, true), "48:0");
}

TEST(Between, TheBoundsCountAndComeInEitherOrder) {
    EXPECT_TRUE(isNumberBetweenNumbers(5, 10, 0));
    EXPECT_TRUE(isNumberBetweenNumbers(10, 0, 10));
    EXPECT_FALSE(isNumberBetweenNumbers(11, 0, 10));
    EXPECT_FALSE(isNumberBetweenNumbers(-1, 10, 0));
}

TEST_F(UtilTest, FittingReplacesTheScaleAndNeverEnlarges) {
    const auto rect = make<Rect>(0, 0, 200, 50);
    EXPECT_EQ(fitToWidth(*rect, 50), 0.25);
    EXPECT_EQ(rect->yScale(), 0.25);
    // The height of 50 is taken unscaled, so 25 gives 0.5 whatever the earlier fit had set. A
    // width of 400 would need a scale of 2 and is held at 1, and an empty group, which has no
    // width to divide by, also gets 1.
    EXPECT_EQ(fitToHeight(*rect, 25), 0.5);
    EXPECT_EQ(fitToWidth(*rect, 400), 1);
    EXPECT_EQ(rect->xScale(), 1);
    EXPECT_EQ(fitToWidth(*make<Group>(), 10), 1);
}

TEST_F(UtilTest, GreyReachesEveryLeafButThoseOfAnException) {
    const auto group = make<Group>();
    const auto grey = group->add<Group>()->add<Rect>(0, 0, 1, 1);
    const auto exception = group->add<Group>();
    const auto spared = exception->add<Rect>(0, 0, 1, 1);
    setGrayScale(*group, 1, {exception}, 0);
    EXPECT_EQ(grey->filter(), Filter::desaturate(1));
    EXPECT_EQ(spared->filter(), Filter::desaturate(0));

    // Without a value of its own the exception is greyed like the rest.
    setGrayScale(*group, 0.5, {exception});
    EXPECT_EQ(spared->filter(), Filter::desaturate(0.5));
}

TEST_F(UtilTest, AMaskCoversTheSameAreaAtEveryResolution) {
    // The second number is the width of the mask image used at that screen width. The scale makes
    // up for it, 1 for 384 pixels and 0.5 for 768, so the mask reaches 192 to each side: 185 is
    // inside and 200 outside.
    for (const auto& [width, pixels] : {std::pair{320, 384}, {480, 384}, {640, 768}}) {
        useScreen(width, width * 3 / 2);
        const auto rect = make<Rect>(0, 0, 1, 1);
        setMask(*rect, newMask("assets/General/bg_home.png"));
        EXPECT_EQ(rect->mask()->scaleX * pixels, 384) << width;
        EXPECT_TRUE(rect->mask()->shows({185, 0}));
        EXPECT_FALSE(rect->mask()->shows({200, 0}));
    }
}

TEST_F(UtilTest, ASkeletonButtonTakesTouchesUnlessItIsABase) {
    for (const bool base : {true, false}) {
        int releases = 0;
        const auto button =
            newSkeletonButton({.base = base,
                               .width = 60,
                               .height = 40,
                               .groupBuilder = [](QVSkeleton&) { return make<Rect>(0, 0, 60, 40); },
                               .onRelease = [&] { ++releases; }});
        button->setPosition(100, 100);
        button->gameObject_start();
        wait(100ms);
        // The tap is 25 to the right of the centre, within the half width of 30.
        tapAt(125, 100);
        EXPECT_EQ(releases, base ? 0 : 1);
        // The next button goes to the same place, and this one's callback refers to a counter that
        // ends with this turn.
        button->removeSelf();
    }
}

}  // namespace
}  // namespace game::Util
