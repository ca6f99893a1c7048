/*
 * Builds a figure from one body skeleton, with two forearm skeletons and an optional bike hung in
 * its slots through attachment callbacks. The client's record decides skin, look and gadgets, and
 * changes to the body's slots are passed on to the forearms' wrists. Completed animations come
 * back to `chainAfter`, which picks what follows, so most callers only start a movement.
 */
#include "game/ui/Character.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Random.hpp"
#include "game/config/GameObjectNotifications.hpp"
#include "game/config/QVAudioConfig.hpp"
#include "game/model/Case.hpp"
#include "game/ui/CharacterRig.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/effects/CustomAttachments.hpp"

namespace game {
namespace {

/// A look takes no time, so it is applied here and now: on a track it would come a frame later, and
/// take off the glasses that were put on meanwhile. One that the rig lacks leaves the first look.
void wearLook(QVSkeleton& part, const std::string& look) {
    const auto& animations = part.skeleton().data().animations;
    const auto found = std::ranges::find(animations, look, &Animation::name);
    if (found != animations.end()) found->apply(part.skeleton(), 0);
}

Millis randomDelay(int shortest, int longest) {
    return Millis(require<Random>().between(shortest, longest));
}

}  // namespace

// The reference shares ownership of the client but points at its config. That keeps the client
// alive and lets `setSkin` read its present stats.
Character::Character(const Ref<Case>& client)
    : Character(Ref<const CaseConfig>(client, &client->config())) {}

// The record is moved into an object of the figure's own, so later changes to the client do not
// show.
Character::Character(CaseConfig record)
    : Character(std::make_shared<const CaseConfig>(std::move(record))) {}

Character::Character(Ref<const CaseConfig> record) : record_(std::move(record)) {
    newSkeleton();
}

CaseConfig Character::asArrived(CaseConfig record) {
    // `setSkin` reads the stats from `goal`, so the status at arrival has to stand there. The
    // record came by value, and the caller's is untouched.
    record.goal = record.initialStatus;
    record.equipments.clear();
    return record;
}

/// A workout may take the body out of the figure, so its callbacks do not count on the figure.
void Character::newSkeleton() {
    // The member pointer says which arm to fill when the callback runs. If the figure is gone by
    // then, an empty group takes the slot.
    const auto forearmOf = [self = lifetime().watch(this)](Arm Character::*arm) {
        return [self, arm](QVSkeleton&) -> Ref<DisplayObject> {
            const auto figure = self.lock();
            return figure ? figure->newForearm((*figure).*arm) : make<Group>();
        };
    };

    // Until `ride` has made `mount_`, the slot gets an empty group.
    const auto mount = [self = lifetime().watch(this)](QVSkeleton&) -> Ref<DisplayObject> {
        const auto figure = self.lock();
        return figure && figure->mount_ ? figure->mount_ : make<Group>();
    };

    SkeletonConfig config = CharacterRig::body(gender());
    config.gameObject->notifications = GameObjectNotifications;
    config.customAttachmentConfigs = std::make_shared<CustomAttachmentConfigs>(
        CustomAttachmentConfigs{.group = {{"forearm1", forearmOf(&Character::left_)},
                                          {"forearm2", forearmOf(&Character::right_)},
                                          {"mount", mount}}});
    config.animationStates[CharacterRig::kState].onComplete =
        lifetime().guard([this](QVSkeleton&, const TrackEntry& entry, int, int) {
            chainAfter(entry.animation->name);
        });

    skeleton_ = add<QVSkeleton>(std::move(config));
    skeleton_->gameObject_start();
    // This reaches the body alone if the forearms are not made yet; `newForearm` dresses each one
    // as it arrives.
    setSkin();
}

Ref<QVSkeleton> Character::newForearm(Arm& arm) {
    const auto markRaise = [&](bool finished) {
        return lifetime().guard([&arm, finished](QVSkeleton&, const TrackEntry& entry, auto...) {
            if (entry.animation->name == kRaise) arm.finishedRaising = finished;
        });
    };

    SkeletonConfig config = CharacterRig::forearm(gender());
    AnimationStateConfig& state = config.animationStates[CharacterRig::kState];
    // A raise clears the flag when it starts and sets it when it completes. Lowering does not
    // touch it, so it stays true until the next raise begins.
    state.onStart = markRaise(false);
    state.onComplete = markRaise(true);

    // The arm must hold its forearm before `matchWrist` runs, as that does nothing for an arm
    // without one.
    arm.forearm = make<QVSkeleton>(std::move(config));
    skeleton_->gameObject_insert(*arm.forearm);
    dress(*arm.forearm);
    matchWrist(arm);
    return arm.forearm;
}

void Character::Arm::play(std::string_view animation) const {
    // A raise asked for before the forearm exists is dropped, not kept for later.
    if (forearm) forearm->setAnimationByName(animation);
}

void Character::setSkin() {
    skin_ = CharacterRig::skinFor(record_->goal.current);
    for (const auto& part : {skeleton_, left_.forearm, right_.forearm}) {
        if (part) dress(*part);
    }
}

void Character::setToSetupPose() {
    dress(*skeleton_);
    // The body's wrist slots are back in their setup state only now, so the forearms copy them
    // after the dressing.
    matchWrist(left_);
    matchWrist(right_);
}

/// The setup pose wears the first look, so every return to it is followed by the client's own.
void Character::dress(QVSkeleton& part) const {
    part.changeSkin(skin_);
    wearLook(part, record_->skinAnimation);
}

void Character::setAttachment(std::string_view slot, std::string_view attachment) {
    skeleton_->setAttachment(slot, attachment);
    // The slot may be one of the wrists, so both forearms are matched after each change.
    matchWrist(left_);
    matchWrist(right_);
}

void Character::ride(DisplayObject& bike) {
    mount_ = add<Group>();
    mount_->insert(bike);
    // The slot's callback hands out `mount_`, so the group is made and filled before the
    // attachment is set.
    setAttachment("mount", "_group/mount");
}

void Character::matchWrist(const Arm& arm) const {
    // Nothing is lost by leaving here: `newForearm` calls this again once the forearm exists.
    if (!arm.forearm) return;
    const Skeleton& body = skeleton_->skeleton();
    arm.forearm->setAttachment("wrist",
                               body.slots()[body.data().slotIndex(arm.wristSlot)].attachmentKey);
}

void Character::addEquipmentsByMinigameType(MinigameType type) {
    for (const Equipment& equipment : record_->equipments) {
        if (equipment.minigameType != type) continue;
        // A gadget with a name of its own is looked up under the gender, as in "<gender>/<name>";
        // an empty name means that the unisex attachment fits both.
        for (const auto& [name, unissexName, slot] : equipment.attachments) {
            setAttachment(
                slot, name.empty() ? unissexName : fmt::format("{}/{}", toText(gender()), name));
        }
    }
}

/// The restart after a random delay keeps figures that stand together from breathing as one.
void Character::startIdleAnimation() {
    QVSkeleton& body = *skeleton_;
    body.addAnimationByName("idle1", true);
    body.startTimer("idleRestart", randomDelay(100, 1000),
                    [&body] { body.setAnimationByName("idle1", true); });
    // The delay is drawn once, so a figure keeps its own period of 8 to 12 seconds. Each fidget
    // plays once, and `chainAfter` then returns to "idle1".
    body.startTimer(
        "idleFidget", randomDelay(8000, 12000),
        [&body] { body.setAnimationByName(require<Random>().between(0, 1) ? "idle3" : "idle2"); },
        Repeat::forever);
}

void Character::runFinalAnimation(bool isSuccessful) {
    QVSkeleton& body = *skeleton_;
    body.setAnimationByName("idle1");
    body.startTimer(500ms, [&body, isSuccessful] {
        body.setAnimationByName(isSuccessful ? "success" : "fail");
    });
}

// Picks what follows a completed animation, by its name. "aerobic_up_entrance" has 19 characters
// and the suffix 9, so the first 10, "aerobic_up", get "_exit"; when that completes,
// "aerobic_idle" loops. The suffix rules cover all four directions, so a new step needs both names
// in the rig. A name that matches no branch starts nothing.
void Character::chainAfter(const std::string& animation) {
    constexpr std::string_view kEntrance = "_entrance";
    if (animation == "idle2" || animation == "idle3") {
        play("idle1", true);
    } else if (animation == "running") {
        require<QVAudio>().playSound(gender() == Gender::male ? sounds::RunningMale
                                                              : sounds::RunningFemale);
    } else if (animation == "success" || animation == "fail") {
        sharedBus().notify(kCharacterFinishedFinalAnimation);
    } else if (animation.ends_with(kEntrance)) {
        play(animation.substr(0, animation.size() - kEntrance.size()) + "_exit");
    } else if (animation.ends_with("_exit")) {
        play("aerobic_idle", true);
    }
}

}  // namespace game
