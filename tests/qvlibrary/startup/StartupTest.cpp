/*
 * Drives the library's start-up in a launched test runtime, from a single step to the whole
 * task-based start. NotingGame plays the part of the game and logs the calls it gets, so that a
 * test can set their order against the time waited. What goes wrong on the way does not reach the
 * test as an exception; it is read back through takeFaults.
 */
#include "engine/base/NamedEvents.hpp"
#include "engine/base/Random.hpp"
#include "engine/display/Stage.hpp"
#include "qvlibrary/ads/QVAdsConfig.hpp"
#include "qvlibrary/analytics/QVVersionChecker.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/persistence/QVVersion.hpp"
#include "qvlibrary/startup/QVMain.hpp"
#include "qvlibrary/startup/Sequences.hpp"
#include "qvlibrary/startup/Steps.hpp"
#include "support/LibraryTest.hpp"
#include "support/Looking.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct NotingGame : GameMain {
    void createInstance(const Params& params) override {
        // Index 0 is the back of the stage, so "created" also vouches that the game's group lies
        // beneath everything else there.
        log.emplace_back(require<Stage>().indexOf(*params.displayGroup) == 0 ? "created"
                                                                             : "in front");
    }
    void start() override { log.emplace_back("start"); }
    void applicationSuspend(const SystemEvent&) override { log.emplace_back("suspend"); }
    void applicationResume(const SystemEvent&) override { log.emplace_back("resume"); }

    std::vector<std::string> log;
};

class StartupTest : public support::LibraryTest {
protected:
    void onLaunch() override {
        LibraryTest::onLaunch();
        Runtime::current().provide<QVVersionConfig>();
        Runtime::current().provide<QVLoadingConfig>();
        // Names under .invalid are reserved never to resolve, so no real list can be fetched.
        require<QVAdsConfig>().urls[Store::google] = "https://ads.invalid/none.json";
    }

    static void leaveAndReturn() {
        require<Application>().send({SystemEvent::Type::suspend});
        require<Application>().send({SystemEvent::Type::resume});
    }
};

TEST_F(StartupTest, AStepThatFailsIsReportedUnderItsModule) {
    runStep("QVShop", [] { throw std::runtime_error("no store"); });
    EXPECT_THAT(takeFaults(),
                ElementsAre("QVRequire: require for 'QVShop' failed with message: no store"));
}

TEST_F(StartupTest, KeepsTheGeneratorThatTheHostProvided) {
    Runtime::current().provide<Random>(7);
    // Both sides below draw the first number of seed 7, so they differ if the core draws from this
    // generator or puts in one with another seed.
    requireCore();
    EXPECT_EQ(require<Random>().uniform(), Random(7).uniform());
}

TEST_F(StartupTest, TheTaskBasedStartCreatesTheGameAndStartsItWhenEveryTaskHasEnded) {
    const auto game = std::make_shared<NotingGame>();
    // NOLINTNEXTLINE(performance-no-automatic-move): each load shares the one game
    require<QVRequire>().define<GameMain>("GameMain", [game] { return game; });
    Json heard;
    const auto listener = require<NamedEvents>().listen(
        "notification", [&](const Json& event) { return heard = event; });
    make<Group>();

    require<QVMain>().main({.notification = Json("reminder")});
    // Nothing has waited yet, so there is no game to hear these two events, and the log must stay
    // empty.
    leaveAndReturn();
    EXPECT_EQ(asText(heard), "reminder");
    EXPECT_THAT(game->log, IsEmpty());

    wait(2900ms);
    // By now the game is created but not started, and it hears both events; "start" follows only
    // in the later wait.
    leaveAndReturn();
    EXPECT_THAT(game->log, ElementsAre("created", "suspend", "resume"));
    EXPECT_EQ(support::visibleFrames().size(), 1u);
    wait(5s);
    EXPECT_THAT(support::visibleFrames(), IsEmpty());
    EXPECT_THAT(game->log, ElementsAre("created", "suspend", "resume", "start"));
}

TEST_F(StartupTest, TheVersionCheckOpensTheForcedUpdateScreen) {
    requireCore();
    QVVersionChecker::showBlockedVersionPopup();
    wait(600ms);
    EXPECT_THAT(support::visibleTexts(), testing::IsSupersetOf({"Later", "Update"}));
}

TEST_F(StartupTest, TheTaskBasedStartReportsAMissingGame) {
    require<DeviceInfo>().simulator = true;
    // This test defines no GameMain, so the loading has no instance to end with.
    require<QVMain>().main();
    wait(1s);
    EXPECT_THAT(takeFaults(), ElementsAre("QVMain: loading ended without a game instance"));
}

}  // namespace
}  // namespace qv
