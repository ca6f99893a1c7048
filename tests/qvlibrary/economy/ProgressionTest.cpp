/*
 * Covers the ways a player advances: experience that turns into levels, game levels with locks,
 * lives, high scores and the leaderboards they are posted to. Most tests collect what the managers
 * announce as short strings in one list, so that a single comparison checks values, order and the
 * absence of anything extra. Persistence is checked by relaunching, or by using a new manager for
 * each call.
 */
#include "EconomyTest.hpp"
#include "game/config/economy/QVHighScoresManagerConfig.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/economy/experience/QVExperienceManager.hpp"
#include "qvlibrary/economy/experience/QVExperienceManagerDBPersistent.hpp"
#include "qvlibrary/economy/experience/QVExperienceManagerFilePersistent.hpp"
#include "qvlibrary/economy/levels/QVGameLevelsManager.hpp"
#include "qvlibrary/economy/levels/QVGameLivesManager.hpp"
#include "qvlibrary/economy/scores/Leaderboards.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace qv {
namespace {

using testing::ElementsAre;

class ProgressionTest : public EconomyTest {
protected:
    // Every level costs a flat 100, so expected values can be worked out by hand: level 3 with 80
    // left stands for 2 * 100 + 80 = 280.
    QVExperienceManager::Params experience{
        .id = "rank",
        .persistentModel = QVExperienceManagerFilePersistent::create,
        .initialLevel = 1,
        .maxLevel = 5,
        .experienceFunction = [](int) { return 100; }};
    std::vector<std::string> heard;
};

TEST_F(ProgressionTest, ExperienceBecomesLevelsAndCarriesItsExcess) {
    struct Row {
        double gain;
        bool oneLevel;
        int level;
        double left;
        std::vector<std::string> signals;
    };
    // A gain of 280 buys two levels and leaves 80, but with one level at a time it buys one and
    // the other 180 are dropped. A gain of 1000 pays for four levels and keeps 600 at the top. A
    // progress signal ends the list unless the gain was cut off or the top level reached; even the
    // refused -5 sends one.
    for (const Row& row :
         {Row{-5, false, 1, 0, {"0/100"}}, Row{100, false, 2, 0, {"2", "0/100"}},
          Row{280, false, 3, 80, {"2", "3", "80/100"}}, Row{280, true, 2, 0, {"2"}},
          Row{1000, false, 5, 600, {"2", "3", "4", "5"}}}) {
        SCOPED_TRACE(row.gain);
        experience.forceOneLevelPerTime = row.oneLevel;
        QVExperienceManager manager(experience);
        // The previous row saved its result under the same id. Resetting before the listeners are
        // attached clears it without adding signals to the list.
        manager.reset();
        Connections listeners;
        listeners += sharedBus().listen(manager.levelChanged(),
                                        [&](int level) { heard.push_back(std::to_string(level)); });
        listeners += sharedBus().listen(
            manager.experienceChanged(), [&](const QVExperienceManager::Progress& now) {
                heard.push_back(fmt::format("{}/{}", now.experience, now.experienceForNextLevel));
            });

        manager.increaseExperience(row.gain);

        EXPECT_EQ(std::exchange(heard, {}), row.signals);
        EXPECT_EQ(require<QVSettings>().read("rank"),
                  (Json{{"level", row.level}, {"experience", row.left}}));
    }
    relaunch();
    // The last row left level 5 with 600, and the four levels below it count 100 each: 400 + 600 =
    // 1000.
    EXPECT_EQ(QVExperienceManager(experience).getAccumulatedExperience(), 1000);
}

TEST_F(ProgressionTest, AJumpOfLevelsIsReportedForEachAndKeptInTheDatabase) {
    EXPECT_THROW(QVExperienceManager({.id = "rank"}), AssertionError);
    // The save model cannot be built while its table class has not been provided. This check
    // therefore has to stand before the next statement; the same model is obtained without trouble
    // further down.
    EXPECT_THROW(QVExperienceSaveModel{}, AssertionError);
    auto& rows = Runtime::current().provide<QVExperienceSave>("Ranks", &ExperienceRow::id);
    rows.establish_connection(dataFolder.path() / "ranks.db");
    rows.execute(sql::raw("CREATE TABLE ranks (id TEXT PRIMARY KEY, level, experience)"));
    experience.persistentModel = QVExperienceManagerDBPersistentFactory::createDBPersistent(
        require<QVExperienceSaveModel>().persistent);
    experience.analyticsEventAction = "Rank";
    // Empties the record, so that only hits caused by the calls below are compared.
    analyticsLog().takeHits();

    // Each call uses its own short-lived manager, so level 3 has to pass through the database for
    // the next one to see it.
    QVExperienceManager(experience).setLevel(3);
    QVExperienceManager(experience).setExperience(40);

    // Two levels at 100 each plus the 40 just set.
    EXPECT_EQ(QVExperienceManager(experience).getAccumulatedExperience(), 240);
    // Going from 1 to 3 sends one hit for each level gained, and both carry the final level.
    // Setting the experience adds none.
    EXPECT_THAT(analyticsLog().takeHits(),
                ElementsAre("QV-Experience|Rank|3|3", "QV-Experience|Rank|3|3"));
}

TEST_F(ProgressionTest, LevelsKeepTheirLocksAndThePlayersPlace) {
    const QVGameLevelsManager::Params params{
        .levels = {{.name = "beach"}, {.name = "park", .locked = true}, {}},
        .saveFilename = "levels"};
    QVGameLevelsManager levels(params);
    EXPECT_FALSE(levels.goToPreviousLevel());
    // The next level is locked, which stops an ordinary step. Passing true goes there all the same
    // and unlocks it, as the stored text shows.
    EXPECT_FALSE(levels.goToNextLevel());
    EXPECT_TRUE(levels.goToNextLevel(true));
    EXPECT_THROW(levels.setLevel("moon"), AssertionError);
    // The info is written to the level the player stands on, "park", and is stored beside its
    // lock.
    levels.getLevel()->savedInfos["stars"] = 2;
    levels.setLevelLockedByName("beach", true);

    relaunch();
    QVGameLevelsManager later(params);
    EXPECT_EQ(toJsonText(stored("levels")), R"({"currentLevel":2,"levels":[{"locked":true},)"
                                            R"({"locked":false,"stars":2},{"locked":false}]})");
    // The player's place and the locks went to the named file, so nothing was written to the
    // settings under the key.
    EXPECT_TRUE(require<QVSettings>().read(params.key).is_null());
    // "beach" was locked before the relaunch, and a lock blocks the way back as well as the way
    // forward.
    EXPECT_FALSE(later.goToPreviousLevel());
    EXPECT_TRUE(later.goToNextLevel());
    // Indices count from 1: the third level points back to 2 and has no next one.
    EXPECT_EQ(later.getLevel()->previousIndex, 2);
    EXPECT_FALSE(later.getLevel()->nextIndex);
    // A number beyond the last level is accepted and leaves no current level, whereas an unknown
    // name throws.
    later.setLevel(9);
    EXPECT_EQ(later.getLevel(), nullptr);
}

TEST_F(ProgressionTest, LivesStayInBoundsAndAnnounceEveryEnd) {
    const auto listener = require<LivesEvents>().listen([&](const LivesEvent& event) {
        const char* change = event.increased ? "up" : "down";
        heard.push_back(fmt::format(
            "{} {}", event.phase == LivesEvent::Phase::ended ? "ended" : change, event.lives));
    });
    // Five lives exceed the maximum of three, so the increase cuts them to 3 and is announced as a
    // fall. Losing three gives "down 0" and "ended 0". A further loss at zero repeats only the
    // end, and the reset returns to the maximum, not to the initial five.
    QVGameLivesManager lives({.lives = 5, .maxLives = 3});
    lives.increaseLives();
    lives.decreaseLives(3);
    lives.decreaseLives();
    lives.resetLives();
    EXPECT_THAT(heard, ElementsAre("down 3", "down 0", "ended 0", "ended 0", "up 3"));
}

TEST_F(ProgressionTest, ScoresKeepTheNewestAndTheBestOfEachCategory) {
    const QVHighScoresManager scores(
        {.categories = {
             {"points", {.size = 3}},
             {"time", {.size = 2, .sort = kSortAscending, .initialScores = {8, 3, 5}}}}});
    for (const int score : {5, 9, 1, 7}) {
        for (const char* category : {"points", "time", "unknown"})
            scores.addScoreToCategory(category, score);
    }
    relaunch();
    // The newest scores come first and only three are kept, so the 5 has dropped out.
    EXPECT_EQ(scores.getScoresForCategory("points"), (Scores{7, 1, 9}));
    // The initial scores compete with the added ones: 1 was added, 3 was there from the start, and
    // the size of 2 cuts off the rest.
    EXPECT_EQ(scores.getHighScoresForCategory("time"), (Scores{1, 3}));
    // A category without configuration still keeps scores, sorted from high to low, and all four
    // remain.
    EXPECT_EQ(scores.getHighScoresForCategory("unknown"), (Scores{9, 7, 5, 1}));

    scores.resetCategory("time");
    // A reset brings back the initial scores, all three of them even though the size is 2.
    EXPECT_EQ(scores.getHighScoresForCategory("time"), (Scores{3, 5, 8}));
    // The 5 is no longer among the newest three but still among the best, so the two lists are
    // kept separately.
    EXPECT_EQ(scores.getHighScoresForCategory("points"), (Scores{9, 7, 5}));

    // A category without a sort order can be configured; it fails only when a score is added.
    const QVHighScoresManager unordered({.categories = {{"laps", {.sort = nullptr}}}});
    EXPECT_THROW(unordered.addScoreToCategory("laps", 1), AssertionError);
}

TEST_F(ProgressionTest, EveryScoreGoesToItsLeaderboard) {
    // Replaces the posting function with one that writes down the board and the score. A missing
    // score would show up as -1.
    require<Leaderboards>().postHighScore = [&](const std::string& id,
                                                std::optional<double> score) {
        heard.push_back(fmt::format("{} {}", id, score.value_or(-1)));
    };
    auto boards = game::highScoresConfig();
    // With a key, the score is taken from that field of the object passed in, here the 4 under
    // "laps". The second category has a key but no board id, so its score is not posted.
    boards.categories["laps"].leaderboard = HighScoreCategory::Leaderboard{"lapBoard", "laps"};
    boards.categories["noBoard"].leaderboard = HighScoreCategory::Leaderboard{.key = "laps"};
    const QVHighScoresManager scores(boards);
    scores.addScoreToCategory(game::kHighScoreCategoryClassic, 12);
    scores.addScoreToCategory("laps", {{"laps", 4}});
    scores.addScoreToCategory("noBoard", {{"laps", 5}});
    EXPECT_THAT(heard, ElementsAre("kLeaderboardClassicHighScores 12", "lapBoard 4"));
}

}  // namespace
}  // namespace qv
