/*
 * Declares the sounds that game code can name, as constants whose definitions live in a source
 * file, so including this header creates no sound objects. A `SoundInfo` and a `SoundSet` are
 * different types, so changing an entry from one to the other touches its definition and its uses.
 * The two groups decide what is ready before the first play: a new sound that is put in neither is
 * loaded when it is first played, as `TiresGold` is.
 */
#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/audio/SoundInfo.hpp"

/// The game's sound table: `require<QVAudio>().playSound(sounds::Button)`.
namespace game {
// Being inline, this namespace adds nothing to a caller's spelling: `game::sounds::Button` works
// without naming it.
inline namespace QVAudioConfig {

namespace sounds {

// The menus
extern const SoundInfo BGMMenu;
// `extern` is needed on each line, since a namespace-scope const otherwise has internal linkage
// and would need its own initializer in every file that includes this one.
extern const SoundInfo Buy;
extern const SoundInfo Button;
extern const SoundInfo MenuIn;
extern const SoundInfo MenuOut;
extern const SoundInfo Shake;
extern const SoundInfo Play;
extern const SoundInfo PowerGifts;
extern const SoundInfo Minigames;
extern const SoundInfo Equip;
extern const SoundInfo Settings;
extern const SoundInfo Checkbox;
extern const SoundInfo Popup;
extern const SoundInfo Energy1;
extern const SoundInfo Energy2;
extern const SoundInfo CaseSuccess;
extern const SoundInfo CaseSuccessPopup;
extern const SoundInfo CaseFailed;
extern const SoundInfo CaseFailedPopup;
extern const SoundSet HelloWoman;
extern const SoundSet HelloMan;
extern const SoundInfo DietMan;
extern const SoundInfo DietWoman;
extern const SoundInfo LevelUp;
extern const SoundInfo NewMedal;

// The workouts
extern const SoundInfo BGMGame;
extern const SoundInfo MinigameStart;
extern const SoundInfo RunningTimeBonus;
extern const SoundInfo RunningTimesUp;
extern const SoundSet RunningMale;
extern const SoundSet RunningFemale;
extern const SoundSet RopeAir;
extern const SoundInfo RopeJump;
extern const SoundSet RopeManJump;
extern const SoundSet RopeWomanJump;
extern const SoundSet RopeGround;
extern const SoundSet RopeMiss;
extern const SoundSet WeightLiftMan;
extern const SoundSet WeightLiftWoman;
extern const SoundSet WeightUpAndDown;
extern const SoundSet WeightBreatheMale;
extern const SoundSet WeightBreatheFemale;
extern const SoundInfo WeightLose;
extern const SoundInfo CyclingLoop;
extern const SoundInfo DumbbellsPoseCorrect;
extern const SoundInfo DumbbellsPoseWrong;
extern const SoundInfo DumbbellsTick1;
extern const SoundInfo DumbbellsTick2;
extern const SoundSet TiresCorrect;
extern const SoundInfo TiresWrong;
extern const SoundInfo Good;
extern const SoundInfo Perfect;
extern const SoundInfo MinigameOver;
extern const SoundInfo TiresGold;

}  // namespace sounds

/// Loaded at start-up. `TiresGold` is in neither, and is loaded by its first play.
namespace groups {

extern const SoundGroup kGeneralSoundGroup;
extern const SoundGroup kGameSoundGroup;

}  // namespace groups

}  // namespace QVAudioConfig
}  // namespace game
