/*
 * Tests the year picker by tapping and dragging at fixed screen points, then reading its wheel and
 * the confirmed years. Each press waits for the wheel to settle; the last test leaves that wait
 * out on purpose.
 */
#include "qvlibrary/contents/ContentsFixture.hpp"
#include "qvlibrary/services/yearpicker/QVContentYearPicker.hpp"
#include "support/Looking.hpp"

namespace qv {
namespace {

using namespace support;
using testing::ElementsAre;

class YearPickerTest : public ContentsFixture {
protected:
    const YearWheel& open(int targetAge = 15) {
        const auto picker = stack->pushContentAndStart(QVContentYearPicker::with(
            {.onConfirm = [this](int year) { years.push_back(year); }, .targetAge = targetAge}));
        wait(600ms);
        return static_cast<QVContentYearPicker&>(*picker).wheel();
    }

    void press(Vec2 button) {
        tapAt(button);
        wait(500ms);
    }

    static constexpr Vec2 kUp{160, 159};
    static constexpr Vec2 kDown{160, 301};
    static constexpr Vec2 kConfirm{160, 340};
    std::vector<int> years;
};

TEST_F(YearPickerTest, OnlyAYearCanBeConfirmed) {
    const auto& wheel = open();
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"2010", "----", "2011"}));
    // Neither confirming the blank cell nor the back key closes the picker; a single alert is open
    // after both.
    press(kConfirm);
    pressBack();
    EXPECT_EQ(native->alerts.open.size(), 1);
    native->alerts.dismiss();
    wait(500ms);
    ASSERT_FALSE(stack->isEmpty());

    press(kUp);
    EXPECT_EQ(wheel.getYear(), 2010);
    // The blank cell lies between 2010 and 2011, so going from one to the other takes two presses.
    press(kDown);
    press(kDown);
    press(kConfirm);
    EXPECT_THAT(years, ElementsAre(2011));
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_TRUE(backKeyGetsThrough());
}

TEST_F(YearPickerTest, TheWheelEndsAtThisYearAndAHundredBefore) {
    // The blank opens just before 2026 minus the age: for 99 that is 1927, so one press up gives
    // 1926 and the second finds no further cell. Age -3 ends at 2026 like age 0.
    for (const auto& [age, arrow, year] :
         {std::tuple{0, kDown, 2026}, {-3, kDown, 2026}, {99, kUp, 1926}}) {
        const auto& wheel = open(age);
        EXPECT_EQ(wheel.getYear(), std::nullopt);
        press(arrow);
        press(arrow);
        EXPECT_EQ(wheel.getYear(), year);
        stack->popContent();
    }
}

TEST_F(YearPickerTest, ASpinningWheelConfirmsTheYearOfItsFocusedCell) {
    const auto& wheel = open();
    press(kUp);
    drag({160, 190}, {160, 280}, 6);
    step(3);
    EXPECT_EQ(wheel.getYear(), 2010);
    tapAt(kConfirm);
    EXPECT_THAT(years, ElementsAre(2010));
}

}  // namespace
}  // namespace qv
