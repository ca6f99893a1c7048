/*
 * Draws waves of beats from the tables of two workouts and checks their contents over many waves.
 * A manager moves on with each call of nextWave, so the numbers of the waves matter and each test
 * begins with managers of its own.
 */
#include "game/minigames/ContentMinigameAerobics/ContentMinigameAerobicsData.hpp"
#include "game/minigames/ContentMinigameDumbbells/ContentMinigameDumbbellsData.hpp"
#include "game/minigames/beat/WavesManager.hpp"
#include "support/EngineTest.hpp"

namespace game {
namespace {

using Waves = support::EngineTest;
using Kind = BeatSlot::Kind;

/// How many of a wave's poses there are after its first, and how many of them swap both sides.
std::pair<int, int> countSwaps(std::vector<BeatSlot> wave) {
    // Rests and markers go first, so that poses with one of them in between count as neighbours.
    // The wave is a copy, and the caller's is left whole.
    std::erase_if(wave, [](const BeatSlot& slot) { return slot.kind != Kind::pose; });
    std::pair counts{0, 0};
    for (std::size_t i = 1; i < wave.size(); ++i) {
        const BeatPose& before = wave[i - 1].pose;
        ++counts.first;
        // Adds 1 only if left and right both differ from the pose before. Three poses give two
        // changes, and an empty wave gives none.
        counts.second += wave[i].pose.left != before.left && wave[i].pose.right != before.right;
    }
    return counts;
}

TEST_F(Waves, RunThroughTheTableAndThenRepeatItsLastThree) {
    WavesManager waves(ContentMinigameAerobicsData::beat, 3);
    std::map<Kind, int> slots;
    for (int number = 1; number <= 21; ++number) {
        for (const BeatSlot& slot : waves.nextWave()) {
            ++slots[slot.kind];
        }
    }
    EXPECT_EQ(slots,
              (std::map<Kind, int>{{Kind::rest, 6}, {Kind::tickMarker, 46}, {Kind::pose, 73}}));

    // The last three waves have 4, 8 and 11 slots; seven more draws go twice through them and into
    // a third round.
    for (const std::size_t length : {4, 8, 11, 4, 8, 11, 4}) {
        const auto wave = waves.nextWave();
        EXPECT_EQ(wave.size(), length);
        EXPECT_EQ(wave.back().transitionTime, 750ms);
    }
    // A manager that has no waves to repeat is refused when it is made.
    EXPECT_THROW(WavesManager(ContentMinigameAerobicsData::beat, 0), std::invalid_argument);
}

TEST_F(Waves, SwapBothSidesOnlyByTheirChance) {
    WavesManager arrows(ContentMinigameAerobicsData::beat, 3);
    WavesManager silhouettes(ContentMinigameDumbbellsData::beat, 3);
    for (int number = 1; number <= 60; ++number) {
        EXPECT_EQ(countSwaps(arrows.nextWave()).second, 0) << number;
        const auto [poses, swaps] = countSwaps(silhouettes.nextWave());
        if (number == 2 || number == 4 || number == 5) {
            // In these waves each change of pose swaps both sides, so the two counts have to be
            // equal.
            EXPECT_EQ(swaps, poses) << number;
        }
    }
}

}  // namespace
}  // namespace game
