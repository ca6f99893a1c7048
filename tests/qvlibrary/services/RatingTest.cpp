/*
 * Checks when the app asks for a rating, what an answer changes, and how the rating itself is
 * carried out. Most tests run through several launches, each with a version code and a time away,
 * because the scheduler decides by what it saved in earlier runs. The conditions answer with the
 * name of the rule that led to a prompt, or with nothing.
 */
#include "RatingFixture.hpp"
#include "engine/base/Application.hpp"
#include "qvlibrary/services/rating/QVRate.hpp"
#include "qvlibrary/services/rating/QVRating.hpp"
#include "qvlibrary/services/rating/RatingPrompts.hpp"
#include "support/Looking.hpp"

namespace qv {
namespace {

class RatingTest : public RatingFixture {
protected:
    QVRating& launchVersion(int versionCode, Seconds away = {}) {
        relaunch(away);
        // The version has to be set before the scheduler is asked for, and the scheduler has to
        // exist before the start event is sent, so that it can take note of the launch.
        require<QVBuildSettingsInfo>().versionCode = versionCode;
        auto& scheduler = require<QVRating>();
        require<Application>().send({SystemEvent::Type::start});
        return scheduler;
    }
};

TEST_F(RatingTest, RatingOpensTheStoreAndIsSavedAtOnceWhereItIsPossible) {
    require<QVRating>();
    // Where the store cannot be opened, the call returns false and no acceptance is heard, so the
    // player does not count as having rated.
    native->popups.unavailable = {Popups::Kind::rating};
    EXPECT_FALSE(QVRate::rateAndNotify());
    EXPECT_THAT(takeHeard(), IsEmpty());

    native->popups.unavailable.clear();
    EXPECT_TRUE(QVRate::rateAndNotify());
    EXPECT_EQ(native->popups.storePages.at(0).androidPackageName, buildSettings().bundleId);
    EXPECT_EQ(onDisk("kQVRatingStatus")["kApplicationRated"], true);

    // Windows Phone uses its own rating popup, counted apart from the store pages.
    relaunchOn("WinPhone");
    EXPECT_TRUE(QVRate::rate());
    EXPECT_EQ(native->popups.ratings.size(), 1U);
}

TEST_F(RatingTest, AnAnswerHoldsUntilANewerVersion) {
    rating.customEvents = {{"show", {Json(1)}}};
    launchVersion(5);
    QVRate::notifyRefuseRate();
    // The refusal was given in version 5. It silences that version and the older 4, and version 6
    // may ask again, though just once: the second event of that run finds no rule to follow.
    EXPECT_EQ(launchVersion(5).logEvent("show"), std::nullopt);
    EXPECT_EQ(launchVersion(4).logEvent("show", 1), std::nullopt);

    auto& updated = launchVersion(6);
    EXPECT_EQ(updated.logEvent("show"), "show");
    EXPECT_EQ(updated.logEvent("show"), std::nullopt);
    EXPECT_THAT(updated.contentStack().moduleNames(), ElementsAre("QVContentFeedback"));
}

TEST_F(RatingTest, AsksAtTheExactUseCountAndAfterEachRestOfDays) {
    // The first launch is use 1 and stays quiet, the second is use 2 and asks. The days then count
    // from that prompt: 39 days are too few, and another 25 hours make 40 days and 1 hour, which
    // is enough. Asking starts the count afresh, so an immediate second check gives nothing.
    rating.usesToPrompt = 2;
    rating.daysToPrompt = 40;
    EXPECT_EQ(launchVersion(1).checkConditionsAndDisplay(), std::nullopt);
    EXPECT_EQ(launchVersion(1).checkConditionsAndDisplay(), "kEventUses");
    EXPECT_EQ(launchVersion(1, 39 * 24h).checkConditionsAndDisplay(), std::nullopt);
    EXPECT_EQ(launchVersion(1, 25h).checkConditionsAndDisplay(), "kEventDays");
    EXPECT_EQ(require<QVRating>().checkConditionsAndDisplay(), std::nullopt);
}

TEST_F(RatingTest, ADamagedStatusCountsAsNone) {
    // One status is no table at all, the other has a value of the wrong type. Both must leave the
    // launch working and lead to no prompt.
    for (const Json& status : {Json("text"), Json{{"kEventDays", 3}, {"kEventUses", "x"}}}) {
        require<QVSettings>().write("kQVRatingStatus", status);
        EXPECT_EQ(launchVersion(1).checkConditionsAndDisplay(), std::nullopt);
    }
}

TEST_F(RatingTest, TheDialogueShowsTheRulesTextsOrItsErrorAlert) {
    defineRatingPrompts();
    // The rule's message replaces the configured "Rate us", while the buttons keep their
    // configured texts. The error alert is given a number as its message, and must still open when
    // rating is unavailable.
    const PromptParams params{.values = {{"rateAlert", {{"message", "More updates"}}},
                                         {"errorAlert", {{"title", "No"}, {"message", 4}}}}};
    openPrompt("qvlibrary.QVRateDialogue", params);
    wait(600ms);
    EXPECT_THAT(support::visibleTexts(), ElementsAre("More updates", "Not now", "Never", "Yes"));

    native->popups.unavailable = {Popups::Kind::rating};
    openPrompt("qvlibrary.QVRateDialogue", params);
    ASSERT_EQ(native->alerts.open.size(), 1U);
    EXPECT_THAT(native->alerts.open[0].buttons, ElementsAre("Close"));
}

}  // namespace
}  // namespace qv
