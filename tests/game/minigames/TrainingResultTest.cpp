#include <nlohmann/json.hpp>

#include "engine/native/Plugins.hpp"
#include "engine/time/Frames.hpp"
#include "game/config/QVCreditsConfig.hpp"
#include "game/model/TrainingResult.hpp"
#include "game/model/WorkoutMemory.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/services/social/QVFB.hpp"
#include "support/Looking.hpp"
#include "support/WorkoutTest.hpp"
#include "support/players/PacePlayers.hpp"

namespace game {
namespace {

using namespace support;
using namespace testing;
using enum MinigameType;

/// A social network at which the player is logged in, and leaves the feed dialog as told.
struct Feed : SocialPlugin {
    // A token with the basic permissions is there from the start, so the game finds the player
    // logged in.
    std::optional<FBAccessToken> getCurrentAccessToken() override {
        return FBAccessToken{.token = "token", .grantedPermissions = QVFB::basicPermissions};
    }
    void setFBConnectListener(FBCallback callback) override { listener = std::move(callback); }
    void login(const FBPermissions&) override {
        answer(FBResponseEvent::session(FBResponseEvent::Phase::login));
    }
    void logout() override {}
    void request(const std::string&, std::optional<HttpMethod>, const Json&) override {
        // Requests are answered with a failure, and do not leave the game waiting.
        answer(FBResponseEvent::failure());
    }
    void showDialog(const std::string&, const Json& params) override {
        description = params.value("description", "");
        answer({.type = FBResponseEvent::Type::dialog, .response = outcome});
    }
    void answer(const FBResponseEvent& event) {
        // Posted and not called directly, so that the listener runs after the game's own call into
        // the plugin has returned. The event is copied into the closure, as the caller's one is
        // gone by then.
        require<Frames>().post([this, event] { callIfSet(listener, event); });
    }

    FBCallback listener;
    // What the next dialog answers with; a test sets it before it taps the share button.
    std::string outcome;
    // The text that the last dialog was asked to post, or empty if it was given none.
    std::string description;
};

class TrainingResults : public WorkoutTest {
protected:
    // The fixture and the plugins share the feed, so a test can change its outcome while the game
    // is running.
    void beforeLaunch() override { require<Plugins>().add(SocialPlugin::kName, feed); }

    static double coins() { return require<QVCredits>().getCredits(kCreditSoftCurrency); }

    void showResult(MinigameOverParams params) {
        startWorkout(routes::minigameWeight);
        // The result goes on top of a workout that nobody has played, so the numbers come from the
        // parameters alone.
        stack().pushContentAndStart(routes::minigameOver, std::move(params));
    }

    std::shared_ptr<Feed> feed = std::make_shared<Feed>();
};

TEST_F(TrainingResults, TurnsPointsIntoAStatChangeAndCoins) {
    const struct {
        MinigameType type;
        double points, bonus;
        bool favorite;
        // Holds the points with the bonus, the change of the stat and the coins. The bonus is a
        // percentage: 180 points with 20 give 216, and 45 with 40 give 63. A favorite workout
        // raises the stat change but not the coins, as 6 becomes 8 while 9 stays 9. Fat changes
        // downwards.
        TrainingResult expected;
    } cases[]{
        {cardio, 4, 0, true, {4, 0, 0}},         {cardio, 5, 0, false, {5, 1, 0}},
        {cardio, 180, 20, false, {216, 6, 9}},   {cardio, 180, 20, true, {216, 8, 9}},
        {fat, 180, 20, false, {216, -5, 9}},     {muscle, 25, 0, false, {25, 2, 1}},
        {muscle, 45, 40, false, {63, 2, 2}},     {cardio, 2000, 0, false, {2000, 20, 90}},
        {cardio, 2000, 0, true, {2000, 26, 90}},
    };
    for (const auto& [type, points, bonus, favorite, expected] : cases) {
        EXPECT_EQ(trainingResult(type, points, bonus, favorite), expected) << points;
    }
}

TEST_F(TrainingResults, PaysAtOnceAndShowsWhatItPaid) {
    WorkoutMemory(client()).setFavorite(Workout::pedal);
    const double cardioBefore = client().stats().cardio;
    const double coinsBefore = coins();
    showResult({cardio, "Cycling", 4, 180, 20});
    // Nothing has been waited for since the screen was pushed, so the payment cannot depend on its
    // animation.
    EXPECT_EQ(client().stats().cardio, cardioBefore + 8);
    EXPECT_EQ(coins(), coinsBefore + 9);
    // The hit carries the 180 points that were played, not the 216 with the bonus.
    EXPECT_THAT(takeHits(), Contains(R"({"action":"Played Cycling","category":"Minigame",)"
                                     R"("label":"150~200","value":180})"));

    wait(1s);
    EXPECT_THAT(texts(), IsSupersetOf({"Training Results", "Cycling: 216 points", "+9", "+8"}));
}

TEST_F(TrainingResults, ShowsAFatWorkoutWithoutPointsAsAPlainZero) {
    showResult({fat, "Jumping", 3});
    wait(1s);
    // The stat change of a fat workout is a loss, so its zero has to appear without any sign.
    EXPECT_THAT(texts(), IsSupersetOf({"Jumping: 0 points", "+0", "0"}));
}

TEST_F(TrainingResults, SharesTheScoreWithoutItsBonusAndTellsHowThatWent) {
    require<QVCredits>().addCredits(kCreditNoAds);
    showResult({cardio, "Running", 1, 180, 20});
    wait(800ms);
    for (const auto& [outcome, message] :
         {std::pair{"was cancelled by user", "Error posting message"},
          {"fbconnect://success?post_id=1", "Message posted!"}}) {
        feed->outcome = outcome;
        tap("bt_share_notpressed");
        // The plugin's answer comes by way of the frame queue, so the alert is not there yet when
        // the tap returns.
        waitUntil([this] { return driver().dialog() != nullptr; }, "the alert");
        EXPECT_EQ(driver().dialog()->title, "Facebook Share");
        EXPECT_EQ(driver().dialog()->message, message);
        driver().answer(1);
        wait(500ms);
    }
    // The bonus of 20 percent would have made it 216.
    EXPECT_THAT(feed->description, StartsWith("I just scored 180 on Trim Tide!"));
    EXPECT_EQ(topScreen(), "ContentMinigameOver");
}

TEST_F(TrainingResults, LeaveTheSceneInSightDownToTheBottomOfTheScreen) {
    startWorkout(routes::minigameRun);
    Runner(driver(), Skill::bad).play();
    wait(1s);
    EXPECT_FALSE(sees("Placeholder for an ad"));
    const support::Screenshot shot;
    EXPECT_THAT(shot.at({centerX(), screenBottom() - 5}), Not(support::looksLike(Color::grey(0))));
}

TEST_F(TrainingResults, IgnoresTheLastTapsOfTheWorkoutAndThenLeavesOnce) {
    startWorkout(routes::minigameRun);
    Runner(driver(), Skill::bad).play();
    // Read before anything is tapped, as the coins are paid when the result appears.
    const double paid = coins();
    wait(400ms);
    tap("bt_next_notpressed");
    driver().back();
    // Only 400 ms after the result came up, both the button and the back key are still ignored,
    // and the three screens stay as they are.
    EXPECT_THAT(screens(), ElementsAre(_, "ContentMinigameRun", "ContentMinigameOver"));

    wait(400ms);
    driver().back();
    // The first back already leaves. The second one and the tap come during the way out, and must
    // neither open the client screen twice nor pay again.
    driver().back();
    tap("bt_next_notpressed");
    wait(3s);
    EXPECT_THAT(screens(), AllOf(Contains("ContentClientManager").Times(1),
                                 Not(Contains(StartsWith("ContentMinigame")))));
    EXPECT_EQ(coins(), paid);
}

}  // namespace
}  // namespace game
