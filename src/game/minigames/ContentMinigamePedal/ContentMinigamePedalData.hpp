/*
 * Lays down at compile time how the pace zone narrows and shifts during cycling.
 * ContentMinigamePedal hands the list to PaceMinigame when it is built. Each step sets either
 * xScale or x, so a change of width and a change of place take a step each.
 */
#pragma once

#include <array>

#include "game/minigames/pace/ZoneScript.hpp"

namespace game::ContentMinigamePedalData {

/// After 82.5 seconds the zone swings from side to side at its narrowest.
inline constexpr std::array greenAreaTransitions{
    ZoneStep{.delay = 0ms, .time = 3000ms, .xScale = 0.45},
    ZoneStep{.delay = 2000ms, .time = 3000ms, .x = 50},
    ZoneStep{.delay = 3000ms, .time = 4000ms, .x = -70},
    ZoneStep{.delay = 2000ms, .time = 3000ms, .xScale = 0.3},
    ZoneStep{.delay = 2000ms, .time = 2000ms, .x = 0},
    ZoneStep{.delay = 3000ms, .time = 3500ms, .x = 65},
    ZoneStep{.delay = 3000ms, .time = 2000ms, .xScale = 0.2},
    ZoneStep{.delay = 2000ms, .time = 2000ms, .x = 100},
    ZoneStep{.delay = 4000ms, .time = 3000ms, .x = 0},
    ZoneStep{.delay = 2000ms, .time = 2000ms, .x = -50},
    ZoneStep{.delay = 2000ms, .time = 3000ms, .xScale = 0.15},
    ZoneStep{.delay = 3000ms, .time = 6000ms, .x = 90},
    ZoneStep{.delay = 3000ms, .time = 6000ms, .x = -80},
    ZoneStep{.delay = 3000ms, .time = 6000ms, .x = 90},
};
// There are 14 steps above; a list shorter than kTransitionLoopAmount does not compile.
static_assert(greenAreaTransitions.size() >= kTransitionLoopAmount);

}  // namespace game::ContentMinigamePedalData
