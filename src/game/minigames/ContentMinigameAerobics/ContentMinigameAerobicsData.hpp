/*
 * Gives the aerobics beat game its timing, the shared waves and four arrow poses with exactly one
 * direction each, as the step lookup needs.
 */
#pragma once

#include "game/minigames/beat/BeatData.hpp"

namespace game::ContentMinigameAerobicsData {

inline constexpr std::array<BeatPose, 4> poses{{
    {.imageName = "arrow_left", .left = true},
    {.imageName = "arrow_right", .right = true},
    {.imageName = "arrow_up", .up = true},
    {.imageName = "arrow_down", .down = true},
}};

inline constexpr BeatData beat{.tick = 500ms, .delay = 100ms, .poses = poses, .waves = kBeatWaves};

}  // namespace game::ContentMinigameAerobicsData
