/*
 * Drives the rating prompt and the legal links as a player would, with taps, waits and the dialog
 * that the driver reports. The rating case goes from a refused request through the prompt to the
 * store dialog, then relaunches to see that the vote is kept. The legal case opens each link,
 * looks for its heading and goes back.
 */
#include "game/config/QVInteractionConfig.hpp"
#include "qvlibrary/analytics/interactions/QVInteractionManager.hpp"
#include "qvlibrary/services/legal/QVLegalLinks.hpp"
#include "qvlibrary/services/rating/QVRating.hpp"
#include "support/ScreenTest.hpp"

namespace game {
namespace {

using ServicesTest = support::ScreenTest;

TEST_F(ServicesTest, AfterTheSecondClientThePlayerIsAskedOnceAndCanRateTheGame) {
    const auto ask = [] {
        return interactions().perform(kFeedbackInteraction, {.contentStack = &stack()});
    };
    wait(5s);
    interactions().notify(InteractionSignals::completedCasesCount);
    // One completed case is not enough: the same request succeeds only after the second
    // notification.
    EXPECT_FALSE(ask());
    interactions().notify(InteractionSignals::completedCasesCount);
    EXPECT_TRUE(ask());

    waitForScreen("QVContentFeedback");
    tap("ratingstar_off");
    tap("Vote");
    waitForScreen("QVContentRating");
    screenshot("Rating");
    tap("Lets do it!");
    wait(1s);
    EXPECT_EQ(driver().dialog()->title, "Store");

    relaunch(48h);
    EXPECT_TRUE(require<QVRating>().didRate());
    // Even two days later the request is refused, as the vote has outlasted the relaunch.
    EXPECT_FALSE(ask());
}

TEST_F(ServicesTest, TheLegalPagesOpenWithoutANetwork) {
    wait(5s);
    QVLegalLinks::newPrivacyPolicyAndTermsOfService()->setPosition(160, 240);
    for (const auto& [link, heading] : {std::pair{"Privacy Policy", "Your privacy"},
                                        {"Terms of Service", "Welcome to Sunvale"}}) {
        tap(link);
        waitFor(heading);
        screenshot(link);
        driver().back();
        wait(100ms);
        EXPECT_FALSE(sees(heading));
    }
}

}  // namespace
}  // namespace game
