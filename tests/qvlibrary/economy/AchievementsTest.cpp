/*
 * Runs the achievements manager with the game's own configuration, from posted events through
 * conditions and completion to the level. The fixture listens to the manager's events and writes
 * ids and level rises into one list, so a test can compare both what happened and in which order.
 * Progress and level are read from saved tables, so tests that plant a table relaunch, write it,
 * and only then ask for the manager. The last tests work on the comparison functions and the
 * reporter more directly.
 */
#include "EconomyTest.hpp"
#include "game/config/QVAchievementsManagerConfig.hpp"
#include "qvlibrary/economy/achievements/QVAchievementsReporter.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace qv {
namespace {

using game::kAchievementEvent;
using game::kAchievementEvent2;
using testing::ElementsAre;
using testing::IsEmpty;

class AchievementsTest : public EconomyTest {
protected:
    void onLaunch() override {
        EconomyTest::onLaunch();
        // The configuration has to be in place before a test first asks for the manager.
        Runtime::current().provide<QVAchievementsManagerConfig>(game::achievementsConfig());
        require<AchievementsEvents>().add([this](const AchievementsEvent& event) {
            // A level rise is noted before the ids its event carries, so "levelup" as the last
            // entry means that the event carried none.
            if (event.phase == AchievementsEvent::Phase::levelup) heard.push_back("levelup");
            for (const Achievement* done : event.achievements)
                heard.push_back(done->id);
        });
    }

    static QVAchievementsManager& manager() { return require<QVAchievementsManager>(); }

    static void post(const char* event, int times) {
        for (int i = 0; i < times; ++i)
            manager().postEvent(event, 1);
    }

    // Belongs to the test and not to the launch, so entries from before a relaunch stay in the
    // list.
    std::vector<std::string> heard;
};

TEST_F(AchievementsTest, OnlyPersistingProgressSurvivesARelaunch) {
    // The first achievement wants 5 of both events. After the relaunch the first event still
    // counts 5 of 5 and the second is back at 0, so the whole stands at (100 + 0) / 2 = 50
    // percent, and at 100 for the persisting part alone.
    post(kAchievementEvent, 5);
    post(kAchievementEvent2, 3);
    relaunch();

    const Achievement& first = *manager().getAchievementsForLevel(0).front();
    EXPECT_EQ(manager().getAchievementCompletePercent(first), 50);
    EXPECT_EQ(manager().getPersistAchievementCompletePercent(first), 100);
    // Had the earlier 3 survived, these 4 would make 7 and complete it. It takes the fifth post,
    // which shows that the count began again at 0.
    post(kAchievementEvent2, 4);
    EXPECT_FALSE(first.completed());
    post(kAchievementEvent2, 1);

    EXPECT_THAT(heard, ElementsAre("myAchievementId3", "myAchievementId1"));
    EXPECT_THAT(analyticsLog().takeHits(),
                testing::Contains("QV-Achievement|Complete Achievement|myAchievementId1"));
}

TEST_F(AchievementsTest, AProgressOrLevelThatCannotBeReadIsKeptAsideAndTakesNothingElseWithIt) {
    struct Case {
        const char* stored;
        bool fourthCompleted;
        double firstPersisting;
        bool damaged;
    };
    // Damage is confined to the smallest piece that cannot be read. In the case with
    // "kAchievementEvent2": 3, the neighbouring condition keeps its 5 and still reaches 100
    // percent. Only a table that is a list as a whole yields nothing, as it has no ids to look
    // under.
    const Case cases[] = {
        {R"({"myAchievementId4": {"completed": true},
             "myAchievementId1": {"conditions": {"kAchievementEvent": {"accumulatedValue": 5}}}})",
         true, 100, false},
        {R"({"myAchievementId4": {"completed": true}, "myAchievementId1": {"completed": "yes"}})",
         true, 0, true},
        {R"({"myAchievementId4": {"completed": true}, "myAchievementId1": []})", true, 0, true},
        {R"({"myAchievementId4": {"completed": true},
             "myAchievementId1": {"conditions": {"kAchievementEvent": {"accumulatedValue": "5"}}}})",
         true, 0, true},
        {R"({"myAchievementId4": {"open": 1},
             "myAchievementId1": {"conditions": {"kAchievementEvent": {"accumulatedValue": 5},
                                                 "kAchievementEvent2": 3}}})",
         false, 100, true},
        {R"({"myAchievementId4": {"completed": true}, "myAchievementId3": {"sequentialConditions": {}}})",
         true, 0, true},
        {R"({"myAchievementId4": {"completed": true},
             "myAchievementId3": {"sequentialConditions": [{"kAchievementEvent": {"completed": 1}}]}})",
         true, 0, true},
        {R"([{"myAchievementId4": {"completed": true}}])", false, 0, true},
    };
    for (const Case& each : cases) {
        relaunch();
        // The table is written after the relaunch and before the manager is first used, which is
        // when it gets read.
        require<QVTableToDisk>().write(*parseJson(each.stored), "QVAchievementsManagerFile.json");
        const Achievements all = manager().getAchievementsForLevel(0);
        EXPECT_EQ(all[3]->completed(), each.fourthCompleted) << each.stored;
        EXPECT_EQ(manager().getPersistAchievementCompletePercent(*all[0]), each.firstPersisting)
            << each.stored;
        // The copy set aside must hold the stored table in full, including the parts that could be
        // read.
        EXPECT_EQ(takeKeptAside("QVAchievementsManagerFile.json"),
                  each.damaged ? parseJson(each.stored) : std::nullopt)
            << each.stored;
        EXPECT_EQ(takeFaults(), faultsOfReading("QVAchievementsManager",
                                                "QVAchievementsManagerFile.json", each.damaged))
            << each.stored;
    }

    // A level is a whole number from 0 up. The others fall back to 0, and the setting itself is
    // replaced by that 0, as the second check below shows.
    const std::tuple<Json, int, bool> levels[] = {
        {1, 1, false}, {-1, 0, true}, {1.5, 0, true}, {"1", 0, true}};
    for (const auto& [stored, level, damaged] : levels) {
        relaunch();
        require<QVSettings>().get() = {{"QVAchievementsManagerCurrentLevel", stored}};
        EXPECT_EQ(manager().getCurrentLevel(), level) << stored;
        EXPECT_EQ(require<QVSettings>().read("QVAchievementsManagerCurrentLevel"), level) << stored;
        EXPECT_EQ(takeFaults(), faultsOfReading("QVSettingsFile", "QVSettingsFile.json", damaged))
            << stored;
    }
}

TEST_F(AchievementsTest, ASequenceGoesInOrderAndALastValueCanUnmeetACondition) {
    // In this round the 1 of the second event is followed by a 0 before the first event arrives,
    // and nothing completes. The next round posts a 1 and then a 2 with nothing in between, and
    // two achievements complete.
    post(kAchievementEvent2, 1);
    manager().postEvent(kAchievementEvent2, 0);
    manager().postEvent(kAchievementEvent, 3);
    post(kAchievementEvent, 1);
    EXPECT_THAT(heard, IsEmpty());

    post(kAchievementEvent2, 1);
    manager().postEvent(kAchievementEvent, 2);

    EXPECT_THAT(heard, ElementsAre("myAchievementId3", "2"));
}

TEST_F(AchievementsTest, TheBufferIsRefilledOnRequestAndTheLevelRisesOnceAllAreComplete) {
    manager().forceCompleteAchievement(*manager().getCurrentAchievements().achievements.front());
    // This event would complete "myAchievementId4", but that one is not among the current
    // achievements until they are updated. The same post after the update completes it.
    post(kAchievementEvent, 1);
    EXPECT_EQ(manager().getCurrentCompletedAchievements().size(), 1u);
    manager().updateCurrentAchievements();
    post(kAchievementEvent, 1);
    // Some achievements of the level are still open, so this call changes nothing.
    manager().updateLevel();
    EXPECT_THAT(heard, ElementsAre("myAchievementId1", "myAchievementId4"));

    for (Achievement* each : manager().getAchievementsForLevel(0)) {
        manager().forceCompleteAchievement(*each);
    }
    manager().updateLevel();
    // The second call finds the new level's achievements and must not raise the level again.
    manager().updateLevel();
    EXPECT_EQ(heard.back(), "levelup");
    EXPECT_EQ(manager().getCurrentLevel(), 1);

    manager().reset();
    relaunch();
    EXPECT_EQ(manager().getCurrentAchievements().achievements.front()->id, "myAchievementId1");
}

TEST(ConditionsTest, EachComparisonHasItsPercentage) {
    struct Row {
        EvalFunc comparison;
        double value;
        double percent;
    };
    using enum EvalFunc;
    // The wanted value is 5. Reaching upwards, the percentage is value / 5, so 4 gives 80 and 7
    // gives 140, with no cap. For `evalLowerOrEqual` the fraction is turned round, 5 / 20 = 25,
    // and a value of 0, which would divide by zero, counts as 100.
    for (const Row& row :
         {Row{evalEqual, 7, 140}, Row{evalNotEqual, 7, 100}, Row{evalGreater, 4, 80},
          Row{evalLower, 9, 50}, Row{evalLowerOrEqual, 20, 25}, Row{evalLowerOrEqual, 0, 100}}) {
        const Conditions conditions{{"event", {.value = 5, .evalFunc = row.comparison}}};
        ConditionsProgress progress;
        updateConditions(conditions, progress, "event", row.value);
        EXPECT_EQ(getConditionsCompletePercent(conditions, progress), row.percent);
    }
}

TEST_F(AchievementsTest, TheReporterTellsTheSocialNetworkOnlyWhenLoggedIn) {
    std::vector<std::string> told;
    bool loggedIn = false;
    auto& reporter = require<QVAchievementsReporter>();
    reporter.gameNetwork = {
        [&](const std::string& id, bool banner) { told.push_back(banner ? id + "!" : id); }};
    reporter.socialNetwork = {[&] { return loggedIn; },
                              [&](const std::string& url) { told.push_back(url); }};
    Achievement achievement{.achievementID = "id", .facebookURL = "url"};

    manager().forceCompleteAchievement(achievement);
    loggedIn = true;
    manager().setShowBanner(false);
    manager().forceCompleteAchievement(achievement);

    EXPECT_THAT(told, ElementsAre("id!", "id", "url"));
}

}  // namespace
}  // namespace qv
