/*
 * Checks what is remembered about workouts for each client slot, and how a favorite workout is
 * drawn. The memory is kept in the settings under keys that end in the client's energy credit,
 * which keeps the slots apart. One test writes bad values under those keys, and another draws many
 * times and compares the shares.
 */
#include <map>

#include "ModelTest.hpp"
#include "game/model/WorkoutMemory.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "support/Commits.hpp"

namespace game {
namespace {

using WorkoutMemoryTest = ModelTest;

TEST_F(WorkoutMemoryTest, EachSlotRemembersForItselfUntilItIsReset) {
    WorkoutMemory first(*takeOnClient(1));
    const WorkoutMemory second(*takeOnClient(2));
    first.setPlayedLast("run");
    first.setFavorite(Workout::tires);
    first.setFavoriteWasShown();
    EXPECT_TRUE(first.wasPlayedLast("run"));
    EXPECT_EQ(first.favorite(), Workout::tires);
    EXPECT_FALSE(second.wasPlayedLast("run") || second.favorite() || second.favoriteWasShown());

    // Counted just before the reset, so that the commits of the setters above are left out.
    const int before = support::commitsOf("tables.db");
    first.reset();
    EXPECT_EQ(support::commitsOf("tables.db"), before + 3);  // Each key is saved at once.
    EXPECT_FALSE(first.wasPlayedLast("run") || first.favorite() || first.favoriteWasShown());
}

TEST_F(WorkoutMemoryTest, AValueOutOfItsRangeDamagesTheSettingsAndReadsAsNone) {
    // Held for the whole test, since the loop needs its energy credit after each relaunch.
    const Ref<Case> client = takeOnClient(1);
    const WorkoutMemory memory(*client);
    // Workouts are numbered 1 to 9, so 10 and -1 lie outside. The others have the wrong type or a
    // value that the key does not allow.
    const std::pair<std::string, Json> values[] = {
        {"favoriteWorkoutNumber", 10},
        {"favoriteWorkoutNumber", -1},
        {"favoriteWorkoutNumber", 1.5},
        {"favoriteWorkoutNumber", "3"},
        {"ShowFavorite", 2},
        {"ShowFavorite", true},
        {"lastMinigame", 5},
        {"lastMinigame", Json::array()},
    };
    for (const auto& [prefix, value] : values) {
        const std::string key = prefix + client->energyCredit();
        require<QVSettings>().write(key, value);
        // Asks for the text "5" because a stored number 5 must not pass for it.
        EXPECT_FALSE(memory.favorite() || memory.favoriteWasShown() || memory.wasPlayedLast("5"))
            << key << " " << value;
        // Three questions were asked, yet exactly one fault is reported.
        EXPECT_THAT(takeFaults(),
                    testing::ElementsAre("QVSettingsFile: Table 'QVSettingsFile.json' is damaged."))
            << key << " " << value;
        EXPECT_EQ(require<QVSettings>().read(key), nullptr) << key << " " << value;
        // Clears away the damaged copy, so the next value starts without it.
        require<Files>().remove("QVSettingsFile.json.damaged", Directory::documents);
        relaunch();
    }
}

TEST_F(WorkoutMemoryTest, ALockedWorkoutsChanceGoesToTheOpenOneAboveIt) {
    using enum Workout;
    struct Row {
        std::optional<FavoriteWorkout> preference;
        int level;
        // Shares in thirds. At level 4, run keeps its own third and pedal takes a second one from
        // the workout that is still locked.
        std::map<Workout, int> thirds;
    };
    const Row rows[]{
        {FavoriteWorkout::cardioGainWorkout, 1, {{run, 3}}},
        {FavoriteWorkout::cardioGainWorkout, 4, {{run, 1}, {pedal, 2}}},
        {FavoriteWorkout::muscleGainWorkout, 8, {{weight, 1}, {dumbbells, 1}, {barbell, 1}}},
        {FavoriteWorkout::fatLossWorkout, 8, {{rope, 1}, {tires, 2}}},
        {std::nullopt, 1, {{run, 1}, {weight, 1}, {rope, 1}}}};
    for (const auto& [preference, level, thirds] : rows) {
        std::map<Workout, int> draws;
        for (int draw = 0; draw < 900; ++draw) {
            ++draws[chooseFavoriteMinigame({.favoriteWorkout = preference}, level)];
        }
        // Has to come before the loop, where draws[workout] would add an entry for a workout that
        // was never drawn.
        EXPECT_EQ(draws.size(), thirds.size());
        for (const auto& [workout, share] : thirds) {
            // With 900 draws a third is 300 with a standard deviation of about 14, so chance alone
            // hardly ever strays by 60.
            EXPECT_NEAR(draws[workout], 300 * share, 60) << workoutNumber(workout);
        }
    }
}

}  // namespace
}  // namespace game
