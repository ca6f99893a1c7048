/*
 * Supplies the four combinations of raised arms as poses, and a compile-time copy of the shared
 * waves with its own chances of a difficult pose.
 */
#pragma once

#include "game/minigames/beat/BeatData.hpp"

namespace game::ContentMinigameDumbbellsData {

inline constexpr std::array<BeatPose, 4> poses{{
    {.imageName = "silhouette1"},
    {.imageName = "silhouette2", .left = true},
    {.imageName = "silhouette3", .right = true},
    {.imageName = "silhouette4", .left = true, .right = true},
}};

inline constexpr auto waves = [] {
    // The chances go to the waves by index. Too many values would not compile, but too few would
    // silently leave the last waves at 0.
    constexpr std::array<double, kBeatWaves.size()> difficultPoseChances{
        0.5, 1,   0, 1,   1,   0.2, 0.8, 0.2, 0.8, 0.2, 0.8,
        0.2, 0.8, 0, 0.7, 0.3, 0.3, 0,   0.2, 0.7, 0.3};
    auto table = kBeatWaves;
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i].difficultPoseChance = difficultPoseChances[i];
    }
    return table;
}();

inline constexpr BeatData beat{.tick = 500ms, .delay = 50ms, .poses = poses, .waves = waves};

}  // namespace game::ContentMinigameDumbbellsData
