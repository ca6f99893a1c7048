/*
 * Lists at compile time how the pace zone narrows and shifts while the client runs, for
 * ContentMinigameRun to pass to PaceMinigame. A step changes the width or the place, not both.
 * Delays and times add up to 70.5 seconds, and the narrowest width, 0.14, is reached after 57.5.
 */
#pragma once

#include <array>

#include "game/minigames/pace/ZoneScript.hpp"

namespace game::ContentMinigameRunData {

/// A tap moves the marker by a leap, so the zone narrows later than on the bike.
inline constexpr std::array greenAreaTransitions{
    ZoneStep{.delay = 0ms, .time = 4000ms, .xScale = 0.6},
    ZoneStep{.delay = 1500ms, .time = 3000ms, .x = -30},
    ZoneStep{.delay = 2000ms, .time = 3000ms, .x = 35},
    ZoneStep{.delay = 1500ms, .time = 3000ms, .xScale = 0.42},
    ZoneStep{.delay = 1500ms, .time = 3000ms, .x = -50},
    ZoneStep{.delay = 2000ms, .time = 3500ms, .x = 30},
    ZoneStep{.delay = 1500ms, .time = 2500ms, .xScale = 0.3},
    ZoneStep{.delay = 1500ms, .time = 3000ms, .x = 70},
    ZoneStep{.delay = 2000ms, .time = 4000ms, .x = -70},
    ZoneStep{.delay = 1500ms, .time = 3000ms, .xScale = 0.2},
    ZoneStep{.delay = 2000ms, .time = 4000ms, .x = 20},
    ZoneStep{.delay = 1500ms, .time = 3000ms, .xScale = 0.14},
    ZoneStep{.delay = 2000ms, .time = 4500ms, .x = 85},
    ZoneStep{.delay = 2000ms, .time = 4500ms, .x = -85},
};
// Taking steps out of the 14 above stops the build once fewer than kTransitionLoopAmount are left.
static_assert(greenAreaTransitions.size() >= kTransitionLoopAmount);

}  // namespace game::ContentMinigameRunData
