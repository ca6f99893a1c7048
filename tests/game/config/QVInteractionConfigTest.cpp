/*
 * Checks when the home screen asks for feedback or a rating, and what the feedback mail says of
 * the device. The tests send signals to the interaction manager, then read the answers as a string
 * with one letter a client. Time passes and versions change through relaunches, so the answers
 * also depend on what the manager keeps between launches.
 */
#include "engine/time/Clocks.hpp"
#include "game/config/QVInteractionConfig.hpp"
#include "game/config/QVMailConfig.hpp"
#include "qvlibrary/analytics/interactions/QVInteractionManager.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "support/LibraryTest.hpp"

namespace game {
namespace {

class QVInteractionConfigTest : public support::LibraryTest {
protected:
    // Runs again on a relaunch, so the version set by update() is in place before the interactions
    // are provided. The prompts are replaced by empty ones, as only the asking matters here.
    void onLaunch() override {
        LibraryTest::onLaunch();
        require<QVBuildSettingsInfo>().versionCode = versionCode;
        Runtime::current().provide<QVInteractionConfig>(interactionConfig());
        for (const char* path : {kFeedbackContentPath, kRateDialoguePath}) {
            require<QVRequire>().defineValue<Prompt>(config.libPath + path, [](const auto&) {});
        }
    }

    /// What the home screen asks for after each of these clients: Feedback, a Rating or nothing.
    static std::string promptsAfter(int clients) {
        std::string prompts;
        for (int client = 0; client < clients; ++client) {
            interactions().notify(InteractionSignals::completedCasesCount);
            // Feedback goes first, and a rating is tried only if it was not due, so a client gets
            // one prompt at most.
            if (interactions().perform(kFeedbackInteraction)) {
                prompts += 'F';
            } else {
                prompts += interactions().perform(kRateOnUpdateInteraction) ? 'R' : '-';
            }
        }
        return prompts;
    }

    void update() {
        ++versionCode;
        relaunch();
    }

    int versionCode = 9;
};

TEST_F(QVInteractionConfigTest, AsksForFeedbackEveryThirdClientAndAtMostDaily) {
    EXPECT_EQ(promptsAfter(6), "-F--F-");
    interactions().notify(InteractionSignals::displayedFeedbackContent, wallTime().count());
    relaunch(23h);
    EXPECT_EQ(promptsAfter(3), "---");
    // Completes the 24 hours since feedback was shown; at 23 hours the turn of the middle client
    // was still passed over.
    skip(1h);
    EXPECT_EQ(promptsAfter(3), "-F-");

    interactions().notify(InteractionSignals::refusedRating, true);
    EXPECT_EQ(promptsAfter(3), "---");
    update();
    EXPECT_EQ(promptsAfter(3), "-F-");
}

TEST_F(QVInteractionConfigTest, AsksAPlayerWhoRatedOnlyAfterAnUpdate) {
    interactions().notify(InteractionSignals::acceptedRating, true);
    EXPECT_EQ(promptsAfter(4), "----");
    update();
    // After the update a rating is due at every other client, so the two clients checked at the
    // end are enough to cover a turn.
    EXPECT_EQ(promptsAfter(4), "R-R-");
    interactions().notify(InteractionSignals::acceptedRating, true);
    EXPECT_EQ(promptsAfter(2), "--");
}

TEST_F(QVInteractionConfigTest, TheFeedbackMailMarksWhatTheDeviceDoesNotTell) {
    EXPECT_THAT(QVMailConfig().Feedback.body, testing::HasSubstr("Density Name: hdpi<br><br>"));
    // Set before the relaunch, and the mail is then built anew, so its text comes from the changed
    // device.
    device.platformName = "iPhone OS";
    relaunch();
    EXPECT_THAT(QVMailConfig().Feedback.body,
                testing::HasSubstr("App Version Code: -<br>Display Density Name: -<br>"));
}

}  // namespace
}  // namespace game
