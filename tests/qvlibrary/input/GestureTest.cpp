/*
 * Feeds finger strokes to a gesture recognizer and compares the names it reports, each followed by
 * the number of fingers. The reports are joined in one string without a separator, so a gesture
 * told twice fails the test just as a wrong one does. The string is emptied each time it is read.
 */
#include "engine/display/Shapes.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/Touches.hpp"
#include "qvlibrary/input/QVGestureRecognizer.hpp"
#include "support/LibraryTest.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

using namespace support;

constexpr Vec2 kMiddle{160, 240};
// Also inside the recognizer's group, which reaches from 110 to 210 across and from 190 to 290
// down.
constexpr Vec2 kBeside{180, 260};

class GestureTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        // Held in an optional so that it is built only after the base SetUp has run.
        recognizer.emplace(QVGestureRecognizer::Params{
            .group = make<Rect>(160, 240, 100, 100),
            .parentGroup = make<Rect>(160, 240, 320, 480),
            .callback = [this](Gesture gesture, int fingers, const auto&) {
                reports += fmt::format("{}{}", gestureName(gesture), fingers);
            }});
        recognizer->start();
    }

    std::string takeReports() { return std::exchange(reports, {}); }

    std::optional<QVGestureRecognizer> recognizer;
    std::string reports;
};

// The cases mark the borders. Beside a travel of 40, a drift of 20 is still a straight swipe, 25
// is neither one nor the other, and 30 makes it diagonal. A tap may stray by 10 on each axis, so
// (10, -10) counts and 10.5 on one axis does not.
TEST_F(GestureTest, OneFingerMakesOneGestureAtMost) {
    const std::pair<Vec2, const char*> cases[]{
        {{40, 20}, "kSwipeRight1"},
        {{40, 25}, ""},
        {{40, 30}, "kSwipeBottomRight1"},
        {{30, -30}, "kSwipeUpperRight1"},
        {{-30, 0}, "kSwipeLeft1"},
        {{-40, 40}, "kSwipeBottomLeft1"},
        {{-40, -40}, "kSwipeUpperLeft1"},
        {{20, 30}, "kSwipeDown1"},
        {{-25, -40}, ""},
        {{0, -90}, "kSwipeUp1"},
        {{10, -10}, "kTap1"},
        {{0, 10.5}, ""},
    };
    for (const auto& [travel, report] : cases) {
        drag(kMiddle, kMiddle + travel, 1);
        EXPECT_EQ(takeReports(), report) << travel.x << ", " << travel.y;
    }
}

TEST_F(GestureTest, SeveralFingersMustAgree) {
    // Both fingers are down before either moves. Opposite ways give no report, and agreeing ones
    // give a single report for the pair.
    const auto both = [](Vec2 first, Vec2 second) {
        touchDown(kMiddle, 1);
        touchDown(kBeside, 2);
        touchMove(kMiddle + first, 1);
        touchMove(kBeside + second, 2);
        touchUp(kMiddle + first, 1);
        touchUp(kBeside + second, 2);
    };
    both({40, 0}, {-40, 0});
    EXPECT_EQ(takeReports(), "");
    both({0, 40}, {5, 35});
    EXPECT_EQ(takeReports(), "kSwipeDown2");
    both({1, 0}, {0, 1});
    EXPECT_EQ(takeReports(), "kTap2");
}

TEST_F(GestureTest, ATouchOutsideTheBoundsMakesNothingButIsLetGoByStop) {
    // Below the group, whose lower edge is at 290, but within the parent group. The touch is
    // focused all the same.
    touchDown({160, 340});
    touchMove({220, 340});
    EXPECT_EQ(takeReports(), "");
    EXPECT_TRUE(require<Stage>().focus(1));

    // With true, the finger is let go but multitouch stays on; the plain call afterwards turns it
    // off.
    recognizer->stop(true);
    EXPECT_FALSE(require<Stage>().focus(1));
    EXPECT_TRUE(require<Touches>().multitouch());
    recognizer->stop();
    EXPECT_FALSE(require<Touches>().multitouch());

    touchUp({220, 340});
    tapAt(kMiddle);
    EXPECT_EQ(takeReports(), "");
}

}  // namespace
}  // namespace qv
