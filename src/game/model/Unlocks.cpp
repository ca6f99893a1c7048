/*
 * Answers what a trainer's level opens by looking through the constant tables of the header and
 * the equipment list. It keeps no state, so a new workout or diet level is a change to the tables
 * alone.
 */
#include "game/model/Unlocks.hpp"

namespace game {
namespace {

const WorkoutUnlock& entryOf(Workout workout) {
    // Finds the entry by position, so the table must stay sorted by number without gaps: `run` is
    // 1 and sits at index 0.
    return kWorkoutUnlocks.at(static_cast<std::size_t>(workoutNumber(workout) - 1));
}

}  // namespace

std::optional<Workout> workoutByNumber(int number) {
    if (number < 1 || number > std::ssize(kWorkoutUnlocks)) return std::nullopt;
    return static_cast<Workout>(number);
}

MinigameType typeOf(Workout workout) {
    return entryOf(workout).type;
}

int dietUnlockLevel(int dietIndex) {
    if (dietIndex < 1 || dietIndex > std::ssize(kDietUnlockLevels)) return 1;
    return kDietUnlockLevels[static_cast<std::size_t>(dietIndex - 1)];
}

std::vector<Workout> unlockedWorkouts(MinigameType type, int level) {
    std::vector<Workout> open;
    for (const WorkoutUnlock& entry : kWorkoutUnlocks) {
        if (entry.type == type && entry.level <= level) open.push_back(entry.workout);
    }
    return open;
}

LevelUnlocks unlocksAt(int level) {
    LevelUnlocks unlocks;
    if (level <= 1) return unlocks;
    for (const WorkoutUnlock& entry : kWorkoutUnlocks) {
        // A later match replaces an earlier one, so two workouts on one level would show as the
        // second.
        if (entry.level == level) unlocks.workout = entry.workout;
    }
    for (const Equipment& equipment : EquipmentData::equipments()) {
        if (equipment.lvlToUnlock == level) unlocks.equipment = &equipment;
    }
    for (int index = 1; index <= std::ssize(kDietUnlockLevels); ++index) {
        if (dietUnlockLevel(index) == level) unlocks.dietIndex = index;
    }
    return unlocks;
}

}  // namespace game
