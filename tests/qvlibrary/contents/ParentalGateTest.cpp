/*
 * Plays a grown-up at the parental gate by reading the sum from the screen and tapping the answer
 * on its number pad, then checks which of its callbacks ran. Each callback also checks that the
 * stack is already empty, so the gate must be gone before it reports. The last test leaves the
 * stack aside and follows the child mode state through ages, notifications and a relaunch.
 */
#include "ContentsFixture.hpp"
#include "qvlibrary/contents/QVChildMode.hpp"
#include "qvlibrary/contents/parentalgate/QVContentParentalGate.hpp"
#include "support/Looking.hpp"

namespace qv {
namespace {

using namespace support;
using testing::ElementsAre;

class ParentalGateTest : public ContentsFixture {
protected:
    /// Gives the sum that the question on the screen asks for.
    int open() {
        const auto note = [this](const char* outcome) {
            return [this, outcome] {
                EXPECT_TRUE(stack->isEmpty());
                outcomes.emplace_back(outcome);
            };
        };
        stack->pushContentAndStart(
            QVContentParentalGate::with({note("right"), note("wrong"), note("closed")}));
        wait(600ms);
        for (const std::string& text : visibleTexts()) {
            if (testing::Value(text, testing::MatchesRegex("[0-9]{2} \\+ [0-9]{2} = "))) {
                // In "23 + 41 = " the first stoi stops at the space after 23, and the second
                // number begins at index 5, so the result is 64.
                return std::stoi(text) + std::stoi(text.substr(5));
            }
        }
        ADD_FAILURE() << "no question";
        return 0;
    }

    // Digit 5 has index 4 in the string, so row 1 and column 1, at (160, 245). The blank before
    // the 0 keeps that key in the middle column, at (160, 355), with kErase to its right. The
    // argument must be a single digit.
    static void press(int digit) {
        // The keys lie in rows of three, from the top left.
        const std::size_t place =
            std::string_view("789456123 0").find(static_cast<char>('0' + digit));
        const std::size_t row = place / 3;
        tapAt({105 + 55 * static_cast<double>(place % 3), 190 + 55 * static_cast<double>(row)});
    }

    static constexpr Vec2 kErase{215, 355};
    static constexpr Vec2 kClose{265, 95};
    std::vector<std::string> outcomes;
};

TEST_F(ParentalGateTest, TheSecondDigitIsJudgedOnce) {
    int sum = open();
    // Erasing an empty answer must be harmless, and the 0 typed next must be gone again before the
    // real digits follow.
    tapAt(kErase);
    press(0);
    tapAt(kErase);
    press(sum / 10);
    press(sum % 10);
    // The second digit has already settled the answer, so this third one must neither change the
    // outcome nor report another.
    press(1);
    wait(500ms);
    EXPECT_THAT(outcomes, ElementsAre("right"));

    sum = open();
    press(sum / 10);
    // Just the last digit is wrong, and the remainder keeps it a single key: a sum of 69 is
    // answered with 60.
    press((sum + 1) % 10);
    wait(500ms);
    EXPECT_THAT(outcomes, ElementsAre("right", "wrong"));
    EXPECT_TRUE(touchGetsThrough());
}

TEST_F(ParentalGateTest, TheCloseButtonReportsAndTheBackKeyDoesNot) {
    open();
    tapAt(kClose);
    wait(500ms);
    open();
    // The gate takes the back key and closes, yet adds no outcome: "closed" comes from the button
    // in the round before.
    EXPECT_FALSE(backKeyGetsThrough());
    wait(500ms);
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_THAT(outcomes, ElementsAre("closed"));
}

using ChildModeTest = LibraryTest;

TEST_F(ChildModeTest, AnAgeAnnouncesOnlyChangesAndTheStateIsKept) {
    using namespace QVChildMode;
    std::vector<bool> posted;
    sharedBus().add(childModeNotification, [&](bool enabled) { posted.push_back(enabled); });
    updateChildMode(std::nullopt);
    EXPECT_EQ(isChildModeEnabled(), std::nullopt);
    for (const int age : {14, 40, 13, 5}) {
        updateChildMode(age);
    }
    setChildModeState(true);
    // Ages 14 and 40 post one false between them, and the younger ages one true. The last true is
    // from setChildModeState, which posts even though the state is already true.
    EXPECT_THAT(posted, ElementsAre(false, true, true));
    relaunch();
    EXPECT_EQ(isChildModeEnabled(), true);
}

}  // namespace
}  // namespace qv
