/*
 * Pairs a workout with the button style that pictures it and the route of the screen that plays
 * it. `tileOf` looks the pair up in a table by the workout's number, and `picture` takes the still
 * image from the style's own sheet.
 */
#pragma once

#include <array>

#include "game/model/Unlocks.hpp"
#include "game/screens/ContentClientManager/ContentClientManagerStylesheet.hpp"
#include "game/screens/Routes.hpp"

namespace game {

/// How a workout looks in the list, and the screen on which it is played.
struct WorkoutTile {
    const ButtonStyle& style;
    Route<> route;

    ImageStyle picture() const { return style.sheet.frame(style.defaultImage); }
};

inline WorkoutTile tileOf(Workout workout) {
    namespace button = ContentClientManagerStylesheet::button;
    // The size comes from `kWorkoutUnlocks`, and a tile without a style does not compile, so a new
    // workout needs its row here, in number order.
    const std::array<WorkoutTile, kWorkoutUnlocks.size()> tiles{{
        {button::MinigameRun, routes::minigameRun},
        {button::MinigameWeight, routes::minigameWeight},
        {button::MinigameRope, routes::minigameRope},
        {button::MinigamePedal, routes::minigamePedal},
        {button::MinigameDumbbells, routes::minigameDumbbells},
        {button::MinigameTires, routes::minigameTires},
        {button::MinigameAerobics, routes::minigameAerobics},
        {button::MinigameBarbells, routes::minigameBarbell},
        {button::MinigameHulaHoop, routes::minigameHulaHoop},
    }};
    // Numbers start at 1: number 1 reads index 0, the run. A number beyond the table makes `at`
    // throw.
    return tiles.at(workoutNumber(workout) - 1);
}

}  // namespace game
