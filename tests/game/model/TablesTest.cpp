/*
 * Checks the fixed tables of the game: levels and medals, unlocks, gadgets, body tiers, names and
 * stories. Most tests ask the tables directly, while the level test adds experience step by step
 * and relaunches midway to see that it was kept. The expected numbers are written out here, so a
 * change to a table needs a matching change in its test.
 */
#include <set>

#include "ModelTest.hpp"
#include "game/model/NameData.hpp"
#include "game/model/PlayerLevelManager.hpp"
#include "game/model/Unlocks.hpp"

namespace game {
namespace {

using namespace testing;
using TablesTest = ModelTest;

TEST_F(TablesTest, TheTrainerClimbsTwentyLevelsAndKeepsThem) {
    // Adds to the total so far, so the amounts below build on each other.
    const auto gain = [](double experience) {
        auto& levels = require<PlayerLevelManager>();
        levels.increaseExperience(experience);
        return std::pair(levels.getLevel(), levels.getLevelProgress());
    };
    EXPECT_THAT(gain(10), Pair(2, 0));
    EXPECT_THAT(gain(20), Pair(3, 0));
    EXPECT_THAT(gain(100), Pair(4, 0));
    relaunch();
    // The total is 430. Level 6 begins at 400 and spans 180, which leaves 30 of 180.
    EXPECT_THAT(gain(300), Pair(6, 30 / 180.0));
    // Brings the total to 4629, one point short of the last level. Experience beyond that level
    // changes neither the level nor its full progress.
    EXPECT_THAT(gain(4630 - 430 - 1), Pair(19, 399 / 400.0));
    EXPECT_THAT(gain(1), Pair(20, 1));
    EXPECT_THAT(gain(1e6), Pair(20, 1));

    EXPECT_STREQ(PlayerLevelManager::getMedalByLevel(8)->imageName, "medal_silver01");
    EXPECT_FALSE(PlayerLevelManager::getMedalByLevel(9));
}

TEST_F(TablesTest, EveryLockedThingIsAnnouncedAtTheLevelThatOpensIt) {
    std::vector<int> workouts;
    std::vector<int> diets;
    std::set<const Equipment*> gadgets;
    // Asks about every level in turn, so a thing announced twice would show up twice in the lists.
    for (int level = 1; level <= 20; ++level) {
        const auto [workout, gadget, diet] = unlocksAt(level);
        if (workout) {
            workouts.push_back(workoutNumber(*workout));
            EXPECT_THAT(unlockedWorkouts(typeOf(*workout), level), Contains(*workout));
            // One level earlier the workout must still be locked, which ties the announcement to
            // the exact level.
            EXPECT_THAT(unlockedWorkouts(typeOf(*workout), level - 1), Not(Contains(*workout)));
        }
        if (gadget) gadgets.insert(gadget);
        if (diet) diets.push_back(*diet);
    }
    // Workouts 1 to 3 are missing because they are never announced.
    EXPECT_THAT(workouts, ElementsAre(4, 5, 6, 7, 8, 9));
    EXPECT_THAT(diets, ElementsAre(4, 5, 6));
    EXPECT_THAT(gadgets, SizeIs(6));
    EXPECT_FALSE(workoutByNumber(0) || workoutByNumber(10));
}

TEST_F(TablesTest, EachTypeHasThreeGadgetsOfRisingBonus) {
    const auto bonus = [](int percent) { return Pointee(Field(&Equipment::bonus, percent)); };
    EXPECT_THAT(EquipmentData::getEquipmentsByType(),
                AllOf(SizeIs(3), Each(Field(&EquipmentsOfType::equipments,
                                            ElementsAre(bonus(40), bonus(60), bonus(100))))));
    EXPECT_EQ(EquipmentData::getEquipmentByProduct("kProductEquipmentRope")->name,
              "Pro Equipments");
    // A product that is not a gadget gives null.
    EXPECT_FALSE(EquipmentData::getEquipmentByProduct("kProductCoinPack1"));
}

TEST_F(TablesTest, BodyTiersIncludeTheirUpperBound) {
    const SkinTiers& tiers = GoalData1().characterSkinTiers;
    // 39 is still tier 1 and 99 still tier 3. Half a point more moves each to the next tier.
    for (const auto& [fat, tier] : {std::pair{39.0, 1}, {39.5, 2}, {99, 3}, {99.5, 4}}) {
        EXPECT_EQ(tiers.fatTier(fat), tier) << fat;
    }
}

TEST_F(TablesTest, NamesAndStoriesFitTheirBoxes) {
    EXPECT_EQ(NameData::names(Gender::male).size(), 24u);
    EXPECT_EQ(NameData::names(Gender::female).size(), 30u);
    EXPECT_EQ(NameData::lastnames().size(), 35u);
    // The pattern has to match the whole text: exactly two lines of 1 to 33 characters. The
    // closing texts may do with one line.
    const auto twoLines = MatchesRegex("[^\n]{1,33}\n[^\n]{1,33}");
    const auto twoShortLines = MatchesRegex("[^\n]{1,33}(\n[^\n]{1,33})?");
    for (const GoalConfig& goal : GoalData1().goals) {
        for (const Story& story : StoryData::stories(goal.storyType)) {
            EXPECT_THAT(story.text, twoLines);
            EXPECT_THAT((std::array{story.successText, story.failText}), Each(twoShortLines));
        }
    }
}

}  // namespace
}  // namespace game
