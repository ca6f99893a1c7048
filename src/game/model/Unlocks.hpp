#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/model/EquipmentData.hpp"
#include "game/model/MinigameType.hpp"

/// What the trainer's level opens. The launcher's grid, the favourite draw, the diet screen and the
/// level-up popup all read it here.
namespace game {

/// The values are the numbers by which workouts are stored and reported.
enum class Workout { run = 1, weight, rope, pedal, dumbbells, tires, aerobics, barbell, hulaHoop };

struct WorkoutUnlock {
    Workout workout;
    MinigameType type;
    int level;
};

/// In the order of their numbers, which fills the launcher's grid row by row.
inline constexpr std::array<WorkoutUnlock, 9> kWorkoutUnlocks{{
    {Workout::run, MinigameType::cardio, 1},
    {Workout::weight, MinigameType::muscle, 1},
    {Workout::rope, MinigameType::fat, 1},
    {Workout::pedal, MinigameType::cardio, 2},
    {Workout::dumbbells, MinigameType::muscle, 3},
    {Workout::tires, MinigameType::fat, 5},
    {Workout::aerobics, MinigameType::cardio, 7},
    {Workout::barbell, MinigameType::muscle, 8},
    {Workout::hulaHoop, MinigameType::fat, 9},
}};

/// In the order of the diet table.
inline constexpr std::array kDietUnlockLevels{1, 1, 1, 4, 6, 9};

constexpr int workoutNumber(Workout workout) {
    return static_cast<int>(workout);
}

/// Nothing for a number that names no workout, such as the 0 of "none yet".
std::optional<Workout> workoutByNumber(int number);

MinigameType typeOf(Workout workout);

/// The diet's position counts from 1.
int dietUnlockLevel(int dietIndex);

/// The workouts of one type that are open at a level, in the order of their numbers.
std::vector<Workout> unlockedWorkouts(MinigameType type, int level);

/// What is new on reaching a level. No level brings two of a kind.
struct LevelUnlocks {
    std::optional<Workout> workout;
    const Equipment* equipment = nullptr;
    std::optional<int> dietIndex;
};

/// Empty for level 1, which is never reached but given.
LevelUnlocks unlocksAt(int level);

}  // namespace game
