/*
 * Shows the pedals as a skeleton whose crank follows the rider: on each frame its angle is worked
 * out from how far the rider's current animation has run.
 */
#include "game/minigames/ContentMinigamePedal/Bike.hpp"

#include <fmt/format.h>

#include "game/config/Constants.hpp"
#include "game/config/GameObjectNotifications.hpp"
#include "game/ui/Character.hpp"
#include "game/ui/CharacterRig.hpp"

namespace game {
namespace {

/// Every picture is a frame of the workout's sheet, whatever sheet its name speaks of.
std::optional<AttachmentNames> namesInPedalSheet(std::string_view name) {
    auto names = namesFromDataPath(name);
    // Only the sheet's name is replaced. A name that gives no result, or is not a sheet image,
    // passes through unchanged.
    if (auto* image = names ? std::get_if<SheetImageName>(&*names) : nullptr) {
        image->sheetName = "ContentMinigamePedal-sheet";
    }
    return names;
}

}  // namespace

Bike::Bike(const Ref<Character>& rider)
    : QVSkeleton({.json = fmt::format("{}bike_pedals.json", minigamePedalContentResourcesFolder),
                  .animationStates = {{"State", {.animations = {"spin"}}}},
                  .baseImageSheetFolder = minigamePedalContentResourcesFolder,
                  .namesFromDataPath = namesInPedalSheet,
                  .gameObject = SkeletonGameObject{.notifications = GameObjectNotifications},
                  .enterFrameCallback = [this](QVSkeleton&, const FrameEvent&) { followFeet(); }}),
      rider_(rider) {
    gameObject_start();
    setAnimationByName("spin", true);
}

void Bike::followFeet() {
    // The rider is held weakly, so it may be gone by now; without it, or without a current
    // animation, the crank is left alone.
    const auto rider = rider_.lock();
    const TrackEntry* stroke =
        rider ? rider->skeleton()->getCurrentAnimationData(CharacterRig::kState) : nullptr;
    if (!stroke) return;
    // One run of the animation is one full turn: a quarter of the way through, the crank stands at
    // 90 degrees.
    findBone("crank")->pose.rotation = 360 * stroke->animationTime() / stroke->animation->duration;
}

}  // namespace game
