/*
 * Holds the sound table against the baked sound files: each listed sound must load, have a length
 * that suits its kind and differ in its bytes from the others.
 */
#include "engine/storage/Files.hpp"
#include "game/config/QVAudioConfig.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "support/EngineTest.hpp"

namespace game {
namespace {

using QVAudioConfigTest = support::EngineTest;

TEST_F(QVAudioConfigTest, TableAndBakedSoundsMatchAndNoTwoAreAlike) {
    // Added by hand to the two groups; a sound listed twice would fail below, as its contents
    // would be inserted twice.
    SoundGroup all{sounds::TiresGold};
    for (const SoundGroup* group : {&groups::kGeneralSoundGroup, &groups::kGameSoundGroup}) {
        all.insert(all.end(), group->begin(), group->end());
    }
    const Files& files = require<Files>();
    std::set<std::string> contents;
    for (const SoundRef sound : all) {
        const std::string& file = sound.record()->file;
        const Ref<Sound> loaded = require<QVAudio>().loadSound(sound);
        ASSERT_TRUE(loaded) << file;
        EXPECT_TRUE(loaded->isStream() ? loaded->length() >= 30s : loaded->length() < 3s) << file;
        EXPECT_TRUE(contents.insert(*files.read(file, Directory::resource)).second) << file;
    }
    const std::filesystem::directory_iterator baked(
        files.path("assets/Sounds", Directory::resource));
    // With the contents all different, equal counts leave no baked file without a sound in the
    // table.
    EXPECT_EQ(std::distance(begin(baked), end(baked)), std::ssize(all));
}

}  // namespace
}  // namespace game
