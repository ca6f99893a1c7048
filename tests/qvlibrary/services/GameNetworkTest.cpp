/*
 * Checks which requests the game network service sends to the native side for each store, and what
 * it remembers of achievements between runs. A test chooses the store flags, relaunches, lets some
 * steps pass and then compares the recorded calls, arguments included. The steps matter, since
 * requests go out in a later step than the call that caused them, and answers come later still.
 */
#include "ServicesTest.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/tasks/QVNonPreemptionManager.hpp"
#include "qvlibrary/persistence/cloud/CloudSaveBackend.hpp"
#include "qvlibrary/services/gamenetwork/QVGameNetwork.hpp"

namespace qv {
namespace {

class GameNetworkTest : public ServicesTest {
protected:
    void onLaunch() override {
        ServicesTest::onLaunch();
        // Identifiers stand in the order Game Center, Google. "local" has neither, so it can be
        // unlocked without any request. The board's 100 scales scores for Google alone: 1234 is
        // sent as 123400 there and as 1234 to Game Center.
        require<QVGameNetworkConfig>() = {
            .achievements = {{"first", {"gc.first", "gp.first"}}, {"local", {}}},
            .leaderboards = {{"best", {"gc.best", "gp.best", 100}}}};
        // Asking for the service at launch sets its start going, so tests that merely relaunch and
        // step still see init and login. The configuration has to be in place before this call.
        gameNetwork();
    }

    void startOn(QVStore flags) {
        store = flags;
        relaunch();
        step(4);
        // Drops the init and login requests, so that a test sees just the ones it causes itself.
        takeRequests();
    }

    static std::vector<std::string> takeRequests() { return takeCallsOf("gameNetwork"); }
};

TEST_F(GameNetworkTest, EachStoreStartsItsOwnNetworkInTheNextStep) {
    EXPECT_THAT(takeRequests(), IsEmpty());
    step(4);
    EXPECT_THAT(takeRequests(), ElementsAre(R"(init {"network":"google","savedGames":false})",
                                            R"(login {"userInitiated":true})"));
    EXPECT_TRUE(gameNetwork().isConnected());

    store = {.apple = true};
    relaunch();
    step(4);
    EXPECT_THAT(takeRequests(), ElementsAre(HasSubstr("gamecenter")));

    // With the Amazon flag no network is started, so not even an init goes out.
    store = {.amazon = true};
    relaunch();
    step(4);
    EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(GameNetworkTest, AnUnlockThatFailsIsSentAgainAtEachLoginUntilItIsConfirmed) {
    startOn({.google = true});
    int confirmed = 0;
    // Being logged out is what makes the unlock fail. It is still written to disk as unlocked, but
    // its callback stays silent because the network has not confirmed it.
    gameNetwork().logout();
    gameNetwork().unlockAchievement(
        "first", [&] { ++confirmed; }, true);
    gameNetwork().unlockAchievement("local");
    gameNetwork().unlockAchievement("unknown");
    step(2);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(onDisk("kGameNetworkAchievementsKey")["first"]["unlocked"], true);
    EXPECT_EQ(gameNetwork().isAchievementUnlocked("local"), true);
    // An identifier missing from the configuration has no state at all, which differs from a known
    // achievement that is still locked.
    EXPECT_EQ(gameNetwork().isAchievementUnlocked("unknown"), std::nullopt);

    // The login of the new run sends the saved unlock again, under Google's identifier. This time
    // it is confirmed, so the run after that sends nothing, not even when the game unlocks it once
    // more.
    relaunch();
    step(5);
    EXPECT_THAT(takeRequests(),
                ElementsAre(HasSubstr("init"), HasSubstr("login"),
                            R"(unlockAchievement {"identifier":"gp.first","percentComplete":100,)"
                            R"("showsCompletionBanner":true})"));

    relaunch();
    step(5);
    gameNetwork().unlockAchievement("first");
    EXPECT_THAT(takeRequests(), Not(Contains(HasSubstr("unlockAchievement"))));
}

TEST_F(GameNetworkTest, OnlyGameCenterResetsAndOnlyOnceItHasAgreed) {
    for (const bool apple : {false, true}) {
        startOn({.apple = apple, .google = !apple});
        gameNetwork().unlockAchievement("first");
        gameNetwork().resetAchievements();
        // The reset has just been asked for and nothing has changed yet on either network. Two
        // steps later Game Center has agreed and the achievement is locked, while on Google it
        // stays unlocked.
        EXPECT_EQ(gameNetwork().isAchievementUnlocked("first"), true);
        step(2);
        EXPECT_EQ(gameNetwork().isAchievementUnlocked("first"), !apple);
    }
}

TEST_F(GameNetworkTest, PostsScoresAndShowsBoardsInEachNetworksTerms) {
    const auto postAndShow = [] {
        gameNetwork().postHighScore("best", 1234);
        // A missing score is not posted; it leaves a message on the console, which is checked
        // below. A board that is not configured is treated more strictly and throws.
        gameNetwork().postHighScore("best", std::nullopt);
        gameNetwork().showLeaderboard("best");
        return takeRequests();
    };
    startOn({.google = true});
    EXPECT_THAT(postAndShow(), ElementsAre(R"(setHighScore {"category":"gp.best","value":123400})",
                                           R"(showLeaderboards {"category":null})"));
    startOn({.apple = true});
    EXPECT_THAT(postAndShow(), ElementsAre(R"(setHighScore {"category":"gc.best","value":1234})",
                                           R"(showLeaderboards {"category":"gc.best"})"));
    EXPECT_THAT(console, Contains(HasSubstr("trying to post nil score")));
    EXPECT_THROW(gameNetwork().postHighScore("other", 1), AssertionError);
}

TEST_F(GameNetworkTest, ACallFromATaskReachesTheNetworkOutsideIt) {
    startOn({.google = true});
    QVNonPreemptionManager tasks;
    tasks.registerTask({.task = []() -> Task {
        gameNetwork().postHighScore("best", 1);
        co_return;
    }});
    // The manager is local to the test and stepped by hand, so the task has finished here while
    // its request is still waiting. The step of the app that follows sends it.
    tasks.step();
    EXPECT_THAT(takeRequests(), IsEmpty());
    step();
    EXPECT_THAT(takeRequests(), ElementsAre(HasSubstr("setHighScore")));
}

TEST_F(GameNetworkTest, KeepsASavedGameForTheCloudSave) {
    // Saved before the relaunch in startOn, so the data must outlast the run that wrote it. The
    // answer is delivered to a callback, hence the step before it is compared.
    require<SavedGames>().saveData("archive");
    startOn({.google = true});
    std::optional<std::string> loaded;
    require<SavedGames>().receiveData([&](const auto& answer) { loaded = answer.data; });
    step();
    EXPECT_TRUE(require<SavedGames>().isConnected());
    EXPECT_EQ(loaded, "archive");
}

TEST_F(GameNetworkTest, DoesNothingOnTheSimulator) {
    // Empties the saved state first. The null read at the end then proves that nothing was written
    // on the simulator, where the unlock above it leaves no trace either.
    require<QVSettings>().write("kGameNetworkAchievementsKey", nullptr);
    device.simulator = true;
    relaunch();
    // The callbacks fail the test if they run: login and logout must not even report an error
    // here.
    gameNetwork().login([](const auto&) { ADD_FAILURE(); });
    gameNetwork().logout([](const auto&) { ADD_FAILURE(); });
    gameNetwork().unlockAchievement("first");
    gameNetwork().loadAchievements();
    step(4);
    EXPECT_EQ(gameNetwork().isAchievementUnlocked("first"), std::nullopt);
    EXPECT_THAT(takeRequests(), IsEmpty());
    EXPECT_TRUE(require<QVSettings>().read("kGameNetworkAchievementsKey").is_null());
}

}  // namespace
}  // namespace qv
