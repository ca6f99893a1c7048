#pragma once

#include <vector>

#include "game/minigames/beat/BeatData.hpp"

namespace game {

/// One tick of the beat.
struct BeatSlot {
    enum class Kind { rest, tickMarker, pose };

    Kind kind = Kind::rest;
    Millis transitionTime{};
    BeatPose pose;
};

/// Draws the slots of a table's waves, a wave at a time, and never runs dry.
class WavesManager {
public:
    /// The last `loopAmount` waves repeat for ever. Throws unless the table has that many.
    WavesManager(const BeatData& data, std::size_t loopAmount);

    std::vector<BeatSlot> nextWave();

private:
    BeatPose poseAfter(const BeatPose& previous, double difficultPoseChance) const;

    BeatData data_;
    std::size_t loopAmount_;
    std::size_t currentWaveIndex_ = 0;  ///< The number of the wave built last, from 1.
};

}  // namespace game
