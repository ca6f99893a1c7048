#pragma once

#include <array>
#include <string_view>

#include "game/model/Unlocks.hpp"

namespace game {

/// What tells one workout from another outside its own play.
struct MinigameInfo {
    Workout workout;
    std::string_view activityName;
    std::string_view howToKey;   ///< Also its key among the first plays.
    double scoreMultiplier = 1;  ///< Turns what the play counts into the points of the result.
    MinigameType gadgetType;     ///< Whose gadgets give its bonus and are worn.
};

/// In the order of their numbers. The hula hoop burns fat, but is helped by the muscle gadgets.
inline constexpr std::array<MinigameInfo, 9> kMinigames{{
    {Workout::run, "Running", "MinigameRun", 0.75, MinigameType::cardio},
    {Workout::weight, "Lifting", "MinigameWeight", 1, MinigameType::muscle},
    {Workout::rope, "Jumping", "MinigameRope", 1, MinigameType::fat},
    {Workout::pedal, "Cycling", "MinigamePedal", 0.155, MinigameType::cardio},
    {Workout::dumbbells, "Dumbbells", "MinigameDumbbells", 5.8, MinigameType::muscle},
    {Workout::tires, "Obstacles", "MinigameTires", 2.7, MinigameType::fat},
    {Workout::aerobics, "Aerobics", "MinigameAerobics", 5.8, MinigameType::cardio},
    {Workout::barbell, "WeightLifting", "MinigameBarbell", 1, MinigameType::muscle},
    {Workout::hulaHoop, "HulaHooping", "MinigameHulaHoop", 0.75, MinigameType::muscle},
}};

constexpr const MinigameInfo& minigameInfo(Workout workout) {
    return kMinigames.at(workoutNumber(workout) - 1);
}

}  // namespace game
