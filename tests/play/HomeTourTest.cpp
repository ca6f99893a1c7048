/*
 * Tours two menus three times and compares the counts after the first and third tours. What the
 * first visit makes and keeps is thus part of the baseline, and only what grows with repetition
 * fails.
 */
#include "support/PlayTest.hpp"

namespace {

using namespace std::chrono_literals;
using HomeTourTest = support::PlayTest;

TEST_F(HomeTourTest, APlayerWhoKeepsOpeningTheMenusLeavesNothingBehind) {
    const auto tour = [&] {
        for (const char* button : {"bt_options_notpressed", "bt_medals_notpressed"}) {
            tap(button);
            wait(1s);
            tap("bt_close_notpressed");
            waitForScreen("ContentHome");
        }
        return driver().stats();
    };
    waitForScreen("ContentHome");
    const auto first = tour();
    tour();
    const auto third = tour();
    EXPECT_EQ(third.alive.nodes, first.alive.nodes);
    EXPECT_EQ(third.tweens, first.tweens);
    EXPECT_EQ(third.alive.listeners, first.alive.listeners);
}

}  // namespace
