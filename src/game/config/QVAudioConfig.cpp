/*
 * Turns sound file names into records and gathers them into two groups, a general one and one for
 * the minigames. music, effect and variants build the records through pathOf, and groupOf flattens
 * lists of them. The records and groups are constants at namespace scope, initialised from top to
 * bottom, so a record has to stand above the group that lists it. Code in another source file that
 * reads them while its own globals are being initialised has no such order to rely on.
 */
#include "game/config/QVAudioConfig.hpp"

#include <fmt/format.h>

#include "game/config/Constants.hpp"

namespace game {
// Being inline, this namespace can be left out by callers: game::sounds::Buy and
// game::QVAudioConfig::sounds::Buy name the same record.
inline namespace QVAudioConfig {
namespace {

std::string pathOf(std::string_view file) {
    return fmt::format("{}{}", soundsResourcesFolder, file);
}

// Background tracks share one loop setting and half-second fades at both ends, so changing a fade
// here changes the menu and the minigame music alike.
SoundInfo music(std::string_view file) {
    return {
        .file = pathOf(file), .isBackground = true, .loops = -1, .fadein = 500ms, .fadeout = 500ms};
}

// Marks the record as sfx and leaves looping and fades at their defaults. A sound that must not
// carry that mark, such as CyclingLoop, is built without this function.
SoundInfo effect(std::string_view file) {
    return {.file = pathOf(file), .mediaAPIType = MediaAPIType::sfx};
}

/// The effects "stem_01.ogg", "stem_02.ogg" and so on, played at random.
SoundSet variants(std::string_view stem, int count) {
    SoundSet set;
    // Numbering starts at 1 and includes `count`, which has to equal the number of files present.
    // A count of 0 leaves the set empty.
    for (int number = 1; number <= count; ++number) {
        // The number is padded to two digits, so 3 becomes "_03" and 10 would become "_10";
        // variants("snd_rope_air", 2) yields snd_rope_air_01.ogg and snd_rope_air_02.ogg.
        set.members.push_back(effect(fmt::format("{}_{:02}.ogg", stem, number)));
    }
    return set;
}

/// A group of the records, with the members of each variant set in its place.
SoundGroup groupOf(std::initializer_list<SoundRef> sounds) {
    SoundGroup group;
    for (const SoundRef sound : sounds) {
        // The pointer is non-null when the entry refers to a variant set, so it also serves as the
        // test of which kind the entry is.
        if (const SoundSet* set = sound.set()) {
            // The members go in at the end of what is already there, which keeps the order of the
            // list: a single, a set of two and a single give four entries.
            group.insert(group.end(), set->members.begin(), set->members.end());
        } else {
            group.push_back(sound);
        }
    }
    return group;
}

}  // namespace

namespace sounds {

const SoundInfo BGMMenu = music("mus_trimtide_menu_loop.ogg");
const SoundInfo Buy = effect("snd_button_buy.ogg");
const SoundInfo Button = effect("snd_button_generic.ogg");
const SoundInfo MenuIn = effect("snd_button_menu_in.ogg");
const SoundInfo MenuOut = effect("snd_button_menu_out.ogg");
const SoundInfo Shake = effect("snd_buy_drink_shake.ogg");
const SoundInfo Play = effect("snd_menu_button_play.ogg");
const SoundInfo PowerGifts = effect("snd_menu_button_power_gifts.ogg");
const SoundInfo Minigames = effect("snd_button_menu_exercise.ogg");
const SoundInfo Equip = effect("snd_power_gift_equip.ogg");
const SoundInfo Settings = effect("snd_menu_button_settings.ogg");
const SoundInfo Checkbox = effect("snd_settings_check_unckeck_box.ogg");
const SoundInfo Popup = effect("snd_modal_popup_appear.ogg");
const SoundInfo Energy1 = effect("snd_menu_energy_leave_hud.ogg");
const SoundInfo Energy2 = effect("snd_menu_energy_consume.ogg");
const SoundInfo CaseSuccess = effect("snd_case_success.ogg");
const SoundInfo CaseSuccessPopup = effect("snd_case_success_popup.ogg");
const SoundInfo CaseFailed = effect("snd_case_failed.ogg");
const SoundInfo CaseFailedPopup = effect("snd_case_failed_popup.ogg");
// The greetings have two files each, hence sets; the diet sounds below have one file per figure
// and stay single records.
const SoundSet HelloWoman = variants("snd_client_female_hi_hello", 2);
const SoundSet HelloMan = variants("snd_client_male_hi_hello", 2);
const SoundInfo DietMan = effect("snd_diet_man.ogg");
const SoundInfo DietWoman = effect("snd_diet_woman.ogg");
const SoundInfo LevelUp = effect("snd_level_up.ogg");
const SoundInfo NewMedal = effect("snd_new_medal.ogg");

const SoundInfo BGMGame = music("mus_trimtide_minigame_loop.ogg");
const SoundInfo MinigameStart = effect("snd_minigame_start.ogg");
const SoundInfo RunningTimeBonus = effect("snd_running_time_bonus.ogg");
const SoundInfo RunningTimesUp = effect("snd_running_times_up.ogg");
const SoundSet RunningMale = variants("snd_running_male", 6);
const SoundSet RunningFemale = variants("snd_running_female", 6);
const SoundSet RopeAir = variants("snd_rope_air", 2);
// One file, though the rope sounds around it are sets, so this one does not vary from jump to
// jump.
const SoundInfo RopeJump = effect("snd_rope_jump.ogg");
const SoundSet RopeManJump = variants("snd_rope_man_jump", 4);
const SoundSet RopeWomanJump = variants("snd_rope_woman_jump", 4);
const SoundSet RopeGround = variants("snd_rope_ground", 3);
const SoundSet RopeMiss = variants("snd_rope_miss", 3);
const SoundSet WeightLiftMan = variants("snd_weight_lift_man", 3);
const SoundSet WeightLiftWoman = variants("snd_weight_lift_woman", 3);
const SoundSet WeightUpAndDown = variants("snd_weight_up_and_down", 3);
const SoundSet WeightBreatheMale = variants("snd_weight_breathe_male", 3);
const SoundSet WeightBreatheFemale = variants("snd_weight_breathe_female", 3);
const SoundInfo WeightLose = effect("snd_weight_lose.ogg");
// Not for the old media service, which can neither loop nor change the pitch.
const SoundInfo CyclingLoop{.file = pathOf("snd_cycling_loop.ogg"), .loops = -1};
const SoundInfo DumbbellsPoseCorrect = effect("snd_dumbbells_pose_correct.ogg");
const SoundInfo DumbbellsPoseWrong = effect("snd_dumbbells_pose_wrong.ogg");
// The ticks are two records instead of one variant set, though their files are numbered alike, so
// the caller picks which one plays rather than leaving it to chance.
const SoundInfo DumbbellsTick1 = effect("snd_dumbbells_tick_01.ogg");
const SoundInfo DumbbellsTick2 = effect("snd_dumbbells_tick_02.ogg");
const SoundSet TiresCorrect = variants("snd_tires_correct", 3);
const SoundInfo TiresWrong = effect("snd_tires_wrong.ogg");
const SoundInfo Good = effect("snd_feedback_good.ogg");
const SoundInfo Perfect = effect("snd_feedback_perfect.ogg");
const SoundInfo MinigameOver = effect("snd_minigame_over.ogg");
const SoundInfo TiresGold = effect("snd_tires_gold.ogg");

}  // namespace sounds

namespace groups {

using namespace sounds;

// The 25 entries give 27 members: 23 single records and two greeting sets of two. A sound added
// above joins the group only when it is listed here as well.
const SoundGroup kGeneralSoundGroup = groupOf({BGMMenu,
                                               Buy,
                                               Button,
                                               MenuIn,
                                               MenuOut,
                                               Shake,
                                               Play,
                                               PowerGifts,
                                               Minigames,
                                               Equip,
                                               Settings,
                                               Checkbox,
                                               Popup,
                                               Energy1,
                                               Energy2,
                                               CaseSuccess,
                                               CaseSuccessPopup,
                                               CaseFailed,
                                               CaseFailedPopup,
                                               HelloWoman,
                                               HelloMan,
                                               DietMan,
                                               DietWoman,
                                               LevelUp,
                                               NewMedal});

// Here 28 entries become 61 members: 15 single records and 46 files from the 13 variant sets.
// Raising the count of a set enlarges the group without a change to this list.
const SoundGroup kGameSoundGroup = groupOf({BGMGame,
                                            MinigameStart,
                                            RunningTimeBonus,
                                            RunningTimesUp,
                                            RunningMale,
                                            RunningFemale,
                                            RopeAir,
                                            RopeJump,
                                            RopeManJump,
                                            RopeWomanJump,
                                            RopeGround,
                                            RopeMiss,
                                            WeightLiftMan,
                                            WeightLiftWoman,
                                            WeightUpAndDown,
                                            WeightBreatheMale,
                                            WeightBreatheFemale,
                                            WeightLose,
                                            CyclingLoop,
                                            DumbbellsPoseCorrect,
                                            DumbbellsPoseWrong,
                                            DumbbellsTick1,
                                            DumbbellsTick2,
                                            TiresCorrect,
                                            TiresWrong,
                                            Good,
                                            Perfect,
                                            MinigameOver});

}  // namespace groups

}  // namespace QVAudioConfig
}  // namespace game
