/*
 * Builds the skeleton configs for bodies and forearms, and picks a skin name from a client's
 * stats. Both kinds go through `rig`, which fills in the path, the animation state and the looks,
 * and keeps the loaded file. The caller adds its callbacks to the returned config before making a
 * skeleton of it.
 */
#include "game/ui/CharacterRig.hpp"

#include <array>
#include <set>

#include <fmt/format.h>

#include "game/model/CaseConfig.hpp"
#include "qvlibrary/effects/SkeletonFiles.hpp"

namespace game::CharacterRig {
namespace {

constexpr char kFolder[] = "assets/Characters/";

/// By fat tier, then by muscle tier.
constexpr std::array<std::array<std::string_view, 3>, 4> kSkins{{
    {"F1M1", "F1M2", "M3"},
    {"F2M1", "F2M2", "M3"},
    {"F3M1", "F3M2", "F3M2"},
    {"F4M1", "F4M2", "F4M2"},
}};

// A type of its own, so that `require` can tell this set from others.
struct KeptFiles : std::set<Ref<const SkeletonData>> {};

SkeletonConfig rig(std::string_view name, std::vector<std::string> animations) {
    // The looks are numbered from 1 and go into this copy of the list, so `movements` stays free
    // of them.
    for (int look = 1; look <= kLookCount; ++look) {
        animations.push_back(fmt::format("type{}", look));
    }
    SkeletonConfig config{.json = fmt::format("{}{}.json", kFolder, name),
                          .animationStates = {{kState, {.animations = std::move(animations)}}},
                          .baseImageSheetFolder = kFolder,
                          .gameObject = SkeletonGameObject{}};
    // The set owns a reference, so the data outlives the figures that use it.
    require<KeptFiles>().insert(require<SkeletonFiles>().load(config.json));
    return config;
}

}  // namespace

SkeletonConfig body(Gender gender) {
    return rig(gender == Gender::male ? "man" : "woman", movements());
}

SkeletonConfig forearm(Gender gender) {
    // Left and right arms share this file, and so the "right" animation names too.
    return rig(fmt::format("{}_dumbbell_forearm", toText(gender)),
               {"dumbbells_right_up", "dumbbells_right_down"});
}

const std::vector<std::string>& movements() {
    // clang-format off
    static const std::vector<std::string> kMovements{
        "idle1", "idle2", "idle3", "success", "fail",
        "running", "running_lose", "bike",
        "aerobic_idle",
        "aerobic_down_entrance", "aerobic_down_exit", "aerobic_down_idle",
        "aerobic_left_entrance", "aerobic_left_exit", "aerobic_left_idle",
        "aerobic_right_entrance", "aerobic_right_exit", "aerobic_right_idle",
        "aerobic_up_entrance", "aerobic_up_exit", "aerobic_up_idle",
        "weight_lifting_idle", "weight_lifting_up", "weight_lifting_lose",
        "dumbbells_idle", "dumbbells_left_up", "dumbbells_right_up",
        "barbell_arms", "barbell_legs",
        "jumping", "jumping_idle", "jumping_lose",
        "hulahoop", "hulahoop_fail"};
    // clang-format on
    return kMovements;
}

// Tiers count from 1 and the table from 0: fat tier 3 with muscle tier 2 reads row 2, column 1,
// "F3M2". The top muscle tier has the skin "M3" only for fat tiers 1 and 2; above that it repeats
// the one before. A tier outside the table makes `at` throw.
std::string_view skinFor(const Stats& stats) {
    const SkinTiers& tiers = goalData().characterSkinTiers;
    return kSkins.at(tiers.fatTier(stats.fat) - 1).at(tiers.muscleTier(stats.muscle) - 1);
}

}  // namespace game::CharacterRig
