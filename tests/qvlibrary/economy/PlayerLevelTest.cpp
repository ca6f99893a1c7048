/*
 * Follows a player's experience through level-ups, saving, the top level, the progression formulas
 * and a damaged record. Managers are often created for a single call, so what one of them gains
 * reaches the next only through the table saved under their key. Changes are observed both through
 * the getters and through the shared level events.
 */
#include <fmt/format.h>

#include "qvlibrary/economy/QVPlayerLevelManager.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "support/LibraryTest.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using Type = ExperienceProgression::Type;

class PlayerLevelTest : public support::LibraryTest {
protected:
    // The table holds the cost of each step, not running totals: 10 leads to level 2, 20 more to
    // level 3 and 100 more to level 4, which makes 130 in all.
    QVPlayerLevelManager::Params params{
        .key = "level",
        .minLevel = 1,
        .maxLevel = 4,
        .initialExperienceToLevelUp = 10,
        .experienceProgression = {.type = Type::kTabledProgression,
                                  .progressionTable = {{2, 10}, {3, 20}, {4, 100}}}};
};

TEST_F(PlayerLevelTest, AGainClimbsSeveralLevelsAndSurvivesARelaunch) {
    std::vector<std::string> heard;
    require<PlayerLevelEvents>().add([&](const PlayerLevelEvent& event) {
        heard.push_back(event.increasedExperience ? fmt::format("+{}", *event.increasedExperience)
                                                  : fmt::format("level {}", event.currentLevel));
    });
    // Of the 35, 10 and 20 pay for two levels and 5 are left, which gives the three events below.
    // The negative gain is ignored and announces nothing.
    QVPlayerLevelManager(params).increaseExperience(35);
    QVPlayerLevelManager(params).increaseExperience(-5);
    EXPECT_THAT(heard, ElementsAre("level 2", "level 3", "+5"));

    relaunch();
    // The step already begun keeps its saved cost: the player still needs 100, not 999, and so 30
    // + 100 = 130 in total.
    params.experienceProgression.progressionTable[4] = 999;
    QVPlayerLevelManager player(params);

    EXPECT_EQ(player.getLevel(), 3);
    EXPECT_EQ(player.getCurrentExperience(), 35);
    EXPECT_EQ(player.getExperienceDelta(), 5);
    EXPECT_EQ(player.getExperienceDeltaToLevelUp(), 100);
    EXPECT_EQ(player.getExperienceToLevelUp(), 130);
    // The returned event still tells the level held before the reset; a new manager then finds
    // level 1.
    EXPECT_EQ(player.reset().currentLevel, 3);
    EXPECT_EQ(QVPlayerLevelManager(params).getLevel(), 1);
}

TEST_F(PlayerLevelTest, AtTheTopOnlyTheRemainderOfAGainCounts) {
    QVPlayerLevelManager player(params);
    player.increaseExperience(130);
    ASSERT_TRUE(player.isMaxed());

    // The gain is reduced to its remainder by what is still lacking to 100. Here 125 leaves 25;
    // then 75 are lacking, so 75 leaves nothing and 75e12 + 4 leaves 4. The total is 130 + 25 + 4
    // = 159.
    player.increaseExperience(125);
    EXPECT_EQ(player.getExperienceDelta(), 25);
    player.increaseExperience(75);
    EXPECT_EQ(player.getExperienceDelta(), 25);
    player.increaseExperience(75e12 + 4);
    EXPECT_EQ(player.getCurrentExperience(), 159);
    EXPECT_EQ(player.getLevel(), 4);
}

TEST_F(PlayerLevelTest, EachProgressionGivesItsThresholds) {
    const std::pair<ExperienceProgression, double> fourthThresholds[] = {
        {{}, 6093.6},
        {{.base = 2, .ceiling = 4000}, 8500},
        {{.type = Type::kLinearProgression, .base = 100}, 4800},
        {{.type = Type::kConstantProgression, .base = 7}, 1514}};
    for (const auto& [progression, threshold] : fourthThresholds) {
        QVPlayerLevelManager player({.experienceProgression = progression});
        // All rows save under the same default key, so each must begin by discarding the level its
        // predecessor reached.
        player.reset();
        player.increaseLevel();
        player.increaseLevel();
        EXPECT_DOUBLE_EQ(player.getExperienceToLevelUp(), threshold);
    }
}

TEST_F(PlayerLevelTest, ADamagedRecordKeepsWhatCanBeRead) {
    require<QVSettingsFile>().write(
        "level", {{"currentLevel", 2}, {"currentExperience", "x"}, {"experienceForLevel", 3}});
    QVPlayerLevelManager player(params);

    EXPECT_EQ(player.getLevel(), 2);
    // The level was readable and is kept, so the total is the table's 10 for level 2 plus 20 for
    // level 3.
    EXPECT_EQ(player.getExperienceToLevelUp(), 30);
    EXPECT_THAT(takeFaults(),
                testing::ElementsAre("QVPlayerLevelManager: Table 'level' is damaged."));
}

}  // namespace
}  // namespace qv
