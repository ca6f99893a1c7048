/*
 * Plays the feedback, star-vote and rating popups as a player would, with taps, drags and the back
 * key, and checks the visible texts, the interactions heard, the native alerts and store pages,
 * and the logged hits. Popups are pushed on a content stack that is fetched at launch. The helpers
 * find their targets by the visible name and then let time pass, because a popup needs it to open,
 * close or hand over to the next one. Remote tables are written into the fixture before the popup
 * they should affect is opened.
 */
#include <fmt/format.h>

#include "RatingFixture.hpp"
#include "engine/display/Stage.hpp"
#include "qvlibrary/services/feedback/QVContentFeedback.hpp"
#include "support/Looking.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

using support::pressBack;
using support::visibleTexts;

class FeedbackScreensTest : public RatingFixture {
protected:
    void onLaunch() override {
        RatingFixture::onLaunch();
        // The pointer belongs to the launch that made it, so a test that relaunches must go on
        // through this member and not through a copy it took before.
        stack = newStartedContentStack().get();
    }

    void open(const ContentConfig& content) {
        stack->pushContentAndStart(content);
        wait(600ms);
    }

    /// The middle of each visible frame or text whose name begins so.
    static std::vector<Vec2> placesOf(std::string_view name) {
        std::vector<Vec2> places;
        for (const Description& seen : describeVisible(require<Stage>())) {
            // Matching by prefix lets "ratingstar" find lit and unlit stars alike, while
            // "ratingstar_on" finds the lit ones alone.
            if (seen.value.starts_with(name)) places.push_back(seen.bounds.center());
        }
        return places;
    }

    void press(std::string_view label) {
        // With no match, at(0) throws, so a missing label ends the test here and no tap lands on
        // an arbitrary place.
        support::tapAt(placesOf(label).at(0));
        wait(1s);
    }

    void vote(int stars) {
        // Stars count from 1 and the list from 0: vote(3) taps index 2. This relies on the stars
        // being listed in the order of their value.
        support::tapAt(placesOf("ratingstar").at(stars - 1));
        press("Vote");
    }

    QVContentStack* stack = nullptr;
};

TEST_F(FeedbackScreensTest, VotingNeedsAStarWhichFollowsTheFinger) {
    open(QVContentFeedback::with());
    // No star is chosen yet, so the button does nothing: the popup's own display is the one
    // interaction heard, and the stars are still there to be found below.
    press("Vote");
    EXPECT_THAT(takeHeard(), ElementsAre("displayedFeedbackContent"));

    const auto stars = placesOf("ratingstar");
    ASSERT_EQ(stars.size(), 5U);
    EXPECT_EQ(stars[2], (Vec2{160, 225}));
    // The finger goes down on the fourth star and lifts on the second. Two stars stay lit, so the
    // vote follows the finger back down and does not keep the highest star touched.
    support::drag(stars[3], stars[1]);
    EXPECT_EQ(placesOf("ratingstar_on").size(), 2U);
    EXPECT_THAT(visibleTexts(), Contains("Not for me"));
    support::saveScreenshot("StarVote");
}

TEST_F(FeedbackScreensTest, ALowVoteIsThankedAndAHighOneLeadsToTheStore) {
    open(QVContentFeedback::with());
    vote(3);
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_THAT(native->alerts.open.at(0).message, HasSubstr("make Trim Tide Sunvale better"));
    // The interactions are read after the alert is dismissed and a step has run, since the answer
    // to an alert may take until then to arrive.
    native->alerts.dismiss();
    step();
    EXPECT_THAT(takeHeard(),
                ElementsAre("displayedFeedbackContent", "acceptedRating", "refusedFeedback"));

    open(QVContentFeedback::with());
    // Four stars replace the question with the rating popup, so the stack is not empty until "Yes"
    // is pressed there, which also opens the store page.
    vote(4);
    EXPECT_THAT(stack->moduleNames(), ElementsAre("QVContentRating"));
    press("Yes");
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_EQ(native->popups.storePages.size(), 1U);
    EXPECT_THAT(log->takeHits(),
                testing::IsSupersetOf({"QV-General|Feedback|Confirm|3",
                                       "QV-General|Feedback|Confirm|4", "QV-General|Rating|Ok"}));
}

TEST_F(FeedbackScreensTest, OnlyTheStarVoteAnswersTheBackKeyWhileItOpens) {
    // Pushed without open() and its wait, so that both key presses fall into the opening. Two
    // presses still give a single delayedRating.
    stack->pushContentAndStart(QVContentScreening::with({}));
    pressBack();
    pressBack();
    wait(1s);
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_THAT(takeHeard(), ElementsAre("displayedFeedbackContent", "delayedRating"));

    stack->pushContentAndStart(QVContentRating::with({}));
    // The same early press on the rating popup is dropped: after a second its display has been
    // heard but no answer. The press after the wait is the one that counts.
    pressBack();
    wait(1s);
    EXPECT_THAT(takeHeard(), ElementsAre("displayedFeedbackContent"));
    pressBack();
    EXPECT_THAT(takeHeard(), ElementsAre("delayedRating"));
}

TEST_F(FeedbackScreensTest, RemoteStarsReplaceTheLocalOnesOneForOne) {
    // Seven entries face the five default stars. An entry that is no table, such as the 7, or an
    // empty one still keeps its place, so seven stars appear and each later vote(n) speaks of the
    // nth entry.
    remote.texts["QVContentScreeningConfig"] = R"({"message": "Well?", "starsConfig": [
        {"action": "thankAction"}, {"label": "Fine", "action": "anything"}, 7, {}, {},
        {"label": "No action"}, {"label": "Seventh", "action": "rateAction"}]})";
    const auto content = QVContentScreening::with({.title = "Local question"});
    open(content);
    EXPECT_THAT(visibleTexts(), Contains("Well?"));
    EXPECT_EQ(placesOf("ratingstar").size(), 7U);

    vote(1);
    // The first star has the thank action, whose alert offers a choice; button 1 is heard as a
    // refused rating.
    native->alerts.press(1);
    step();
    EXPECT_THAT(takeHeard(), Contains("refusedRating"));

    open(content);
    vote(2);
    EXPECT_TRUE(stack->isEmpty());
    // One store page after the second star. The count is cumulative, so the same 1 after the sixth
    // star below shows that a star without an action opened no further page.
    EXPECT_EQ(native->popups.storePages.size(), 1U);

    open(content);
    vote(6);
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_EQ(native->popups.storePages.size(), 1U);

    open(content);
    vote(7);
    EXPECT_THAT(stack->moduleNames(), ElementsAre("QVContentRating"));

    // The remote list sets the number of stars, to none; one that is not a list leaves them.
    for (const auto& [stars, count] : {std::pair{"[7, {}]", 2U}, {"[]", 0U}, {"{}", 5U}}) {
        // Doubled braces print as single ones, so the first case becomes {"starsConfig": [7, {}]}.
        remote.texts["QVContentScreeningConfig"] = fmt::format(R"({{"starsConfig": {}}})", stars);
        relaunch();
        open(QVContentScreening::with({}));
        EXPECT_EQ(placesOf("ratingstar").size(), count) << stars;
    }
}

TEST_F(FeedbackScreensTest, TheRemoteTargetChoosesThePopupAndWhetherStyleSheetsCount) {
    QVContentRatingStylesheet shifted;
    // The two style sheets move the title by different amounts, 10 here and 20 for the question,
    // so the x found on screen tells which sheet was applied, if one was.
    shifted.titlePosition.x = 10;
    const QVContentFeedback::Params params{
        {.title = "Question",
         .stars = Stars{{"One", StarActions::rateAction(shifted)}},
         .stylesheet = QVContentFeedbackStylesheet{.titlePosition = {20, 0}}}};
    const struct {
        const char* table;
        const char* text;
        double x;
    } cases[] = {{R"({"targetContent": "QVContentFeedback"})", "Question", 180},
                 {R"({"targetContent": 5, "disableCustomStylesheet": true})", "Question", 160},
                 {R"({"targetContent": "QVContentRating"})", "Rate us", 170},
                 {R"({"targetContent": "QVContentRating", "disableCustomStylesheet": true})",
                  "Rate us", 160}};
    for (const auto& [table, text, x] : cases) {
        remote.texts["QVFeedbackConfig"] = table;
        relaunch();
        open(QVContentFeedback::with(params));
        EXPECT_NEAR(placesOf(text).at(0).x, x, 1) << table;
        // The stack names the content that was pushed, even in the rows where the remote target
        // makes it show the rating popup's text.
        EXPECT_THAT(stack->moduleNames(), ElementsAre("QVContentFeedback"));
    }
}

TEST_F(FeedbackScreensTest, TheRatingPopupTakesItsButtonsTextsAndBackKeyFromTheRemoteTable) {
    remote.texts["QVContentRatingConfig"] = R"({
        "buttonsOrder": ["rateButton", "title", 3, "rateLaterButton"],
        "backKeyClosure": "rateCancelButton", "texts": {"message": "Remote", "rateButton": []}})";
    open(QVContentRating::with({{.title = "Unseen", .message = "Mine", .rateButton = "Sure"}}));
    // Each text is settled by itself. The remote message beats the local "Mine", but the remote
    // rateButton is a list and no text, so the local "Sure" stands. Without a local text, as in
    // the second popup, the fixture's "Yes" is used.
    EXPECT_THAT(visibleTexts(), ElementsAre("Remote", "Sure", "Not now"));
    pressBack();
    wait(1s);
    EXPECT_THAT(log->takeHits(), Contains("QV-General|Rating|Never"));

    open(QVContentRating::with({}));
    EXPECT_THAT(visibleTexts(), ElementsAre("Remote", "Yes", "Not now"));
}

}  // namespace
}  // namespace qv
