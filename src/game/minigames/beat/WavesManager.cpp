/*
 * Turns the table's waves into flat lists of slots, one list a call. A list holds the lead-in and
 * then, for each pose, a random number of tick markers followed by the pose. Only the index of the
 * next wave is carried from call to call.
 */
#include "game/minigames/beat/WavesManager.hpp"

#include <optional>
#include <stdexcept>

#include "engine/base/Random.hpp"
#include "engine/base/Runtime.hpp"

namespace game {
namespace {

// Only the arms count, and both have to change: left alone to right alone is difficult, left alone
// to both is not.
bool isDifficult(const BeatPose& pose, const BeatPose& previous) {
    return pose.left != previous.left && pose.right != previous.right;
}

}  // namespace

WavesManager::WavesManager(const BeatData& data, std::size_t loopAmount)
    : data_(data), loopAmount_(loopAmount) {
    if (loopAmount < 1 || loopAmount > data.waves.size()) {
        throw std::invalid_argument("WavesManager: loopAmount is not within the table of waves");
    }
}

std::vector<BeatSlot> WavesManager::nextWave() {
    using enum BeatSlot::Kind;
    // With 21 waves and a loop of 3, the index goes from 21 back to 18, so waves 18, 19 and 20
    // repeat.
    if (currentWaveIndex_ == data_.waves.size()) currentWaveIndex_ -= loopAmount_;
    const BeatWave& wave = data_.waves[currentWaveIndex_++];
    auto& random = require<Random>();

    const BeatSlot leadIn{wave.initialDelayHasTickMarker ? tickMarker : rest, wave.transitionTime};
    std::vector<BeatSlot> slots(wave.initialDelay, leadIn);
    // Starts empty in each wave, so a wave's first pose is picked from the whole table, whatever
    // came before.
    std::optional<BeatPose> last;
    for (int spawn = 0; spawn < wave.amountSpawns; ++spawn) {
        const int markers = random.between(wave.spawnDelayMin, wave.spawnDelayMax);
        slots.insert(slots.end(), markers, {tickMarker, wave.transitionTime});
        last = last ? poseAfter(*last, wave.difficultPoseChance) : random.pick(data_.poses);
        slots.push_back({pose, wave.transitionTime, *last});
    }
    return slots;
}

BeatPose WavesManager::poseAfter(const BeatPose& previous, double difficultPoseChance) const {
    auto& random = require<Random>();
    const bool difficult = random.uniform() < difficultPoseChance;
    std::vector<BeatPose> choice;
    for (const BeatPose& pose : data_.poses) {
        // An easy choice always has the previous pose itself, so a pose may repeat. For a chance
        // above 0, the table needs a swapped counterpart for each pose, or nothing is left to pick
        // from.
        if (isDifficult(pose, previous) == difficult) choice.push_back(pose);
    }
    return random.pick(choice);
}

}  // namespace game
