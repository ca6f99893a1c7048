#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/config/Prelude.hpp"

namespace game {

/// What comes down the track for the player to copy: an arrow, or a figure with arms raised.
struct BeatPose {
    std::string_view imageName;
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
};

/// A stretch of the beat: a lead-in, then poses. It has to yield at least one slot.
struct BeatWave {
    int amountSpawns = 0;
    int spawnDelayMin = 0;  ///< Bounds of the number of tick markers before each pose.
    int spawnDelayMax = 0;
    int initialDelay = 0;                   ///< The slots of the lead-in.
    bool initialDelayHasTickMarker = true;  ///< Or else they are silent.
    Millis transitionTime{};                ///< From the spawn to the target.
    double difficultPoseChance = 0;         ///< That a pose swaps both sides of the one before.
};

/// The table of a workout that is played to a beat.
struct BeatData {
    Millis tick;   ///< The length of a slot.
    Millis delay;  ///< From a pose's arrival to its check.
    std::span<const BeatPose> poses;
    std::span<const BeatWave> waves;
};

/// The waves that aerobics and dumbbells share. A silent one comes before each rise in speed.
inline constexpr std::array<BeatWave, 21> kBeatWaves{{
    // clang-format off
    { 3, 3, 3, 0, true,  1500ms},
    { 6, 1, 1, 2, true,  1500ms},
    { 0, 0, 0, 2, false, 1100ms},
    { 2, 0, 0, 6, true,  1100ms},
    { 2, 0, 0, 2, true,  1100ms},
    { 3, 0, 0, 1, true,  1100ms},
    { 2, 0, 0, 1, true,  1100ms},
    { 3, 0, 0, 1, true,  1100ms},
    { 2, 0, 0, 1, true,  1100ms},
    { 3, 0, 0, 1, true,  1100ms},
    { 2, 0, 0, 1, true,  1100ms},
    { 3, 0, 0, 1, true,  1100ms},
    { 2, 0, 0, 1, true,  1100ms},
    { 0, 0, 0, 2, false,  900ms},
    { 5, 0, 0, 6, true,   900ms},
    { 7, 0, 0, 1, true,   900ms},
    {10, 0, 0, 1, true,   900ms},
    { 0, 0, 0, 2, false,  750ms},
    { 3, 0, 0, 1, true,   750ms},
    { 5, 0, 0, 3, true,   750ms},
    {10, 0, 0, 1, true,   750ms},
    // clang-format on
}};

}  // namespace game
