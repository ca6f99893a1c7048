/*
 * Checks step by step how queued sound groups are loaded: nothing in the first frame, then one
 * record a step, group after group in the order they were added.
 */
#include "game/config/QVAudioConfig.hpp"
#include "game/startup/SoundLoading.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "support/EngineTest.hpp"

namespace game {
namespace {

using SoundLoadingTest = support::EngineTest;

TEST_F(SoundLoadingTest, LoadsOneRecordAStepInTheOrderOfItsGroupsAfterTheFirstFrame) {
    const auto& general = groups::kGeneralSoundGroup;
    const auto& game = groups::kGameSoundGroup;
    auto& audio = require<QVAudio>();
    auto& loading = require<SoundLoading>();
    loading.add(general);
    loading.add(game);
    // Played before its turn, it is loaded by its play and then passed over.
    audio.loadSound(game.back());

    // The first step loads nothing, and the second loads exactly one record.
    step();
    EXPECT_FALSE(audio.soundIsLoaded(general.front()));
    step();
    EXPECT_TRUE(audio.soundIsLoaded(general.front()));
    EXPECT_FALSE(audio.soundIsLoaded(general[1]));

    // One record of the general group is in already, so its size less one completes it without
    // touching the next group.
    step(static_cast<int>(general.size()) - 1);
    const auto loaded = [&](SoundRef sound) { return audio.soundIsLoaded(sound); };
    EXPECT_TRUE(std::ranges::all_of(general, loaded));
    EXPECT_FALSE(audio.soundIsLoaded(game.front()));
    EXPECT_FALSE(loading.done());

    // One step for each record is enough, including the one that was loaded early.
    step(static_cast<int>(game.size()));
    EXPECT_TRUE(loading.done());
    EXPECT_TRUE(std::ranges::all_of(game, loaded));
}

}  // namespace
}  // namespace game
