/*
 * Turns a skeleton into a button by giving each missing look an animation to play. The constructor
 * completes the skeleton's configuration, fills in the looks and ties the skeleton to the button's
 * life. From then on a look sets its animation, and the start of a passing animation queues the
 * steady one behind it.
 */
#include "qvlibrary/effects/ButtonSkeleton.hpp"

namespace qv {
namespace {

constexpr char kGeneral[] = "general";

// Pressing sets "pressing", whose start queues a looping "pressed"; releasing does the same with
// "released". The steady animations match neither test, so the chain ends there.
void queueSteadyLook(QVSkeleton& skeleton, const TrackEntry& entry, int /*track*/) {
    if (entry.animation->name == "pressing") skeleton.addAnimationByName("pressed", true);
    if (entry.animation->name == "releasing") skeleton.addAnimationByName("released", true);
}

}  // namespace

ButtonBaseSkeleton::ButtonBaseSkeleton(const Params& params)
    : QVGameObject(params.gameObjectCallbacks, params.gameObjectNotifications),
      skeleton_(add<QVSkeleton>(completed(params.skeleton))) {
    const SkeletonData& data = skeleton_->skeleton().data();
    config = {.width = params.width.value_or(data.width),
              .height = params.height.value_or(data.height),
              .graphics = params.graphics,
              .action = params.action};
    playByDefault(config.graphics.pressing, "pressing", false);
    playByDefault(config.graphics.pressed, "pressed", !params.dontLoopPressed);
    playByDefault(config.graphics.releasing, "releasing", false);
    playByDefault(config.graphics.released, "released", !params.dontLoopReleased);
    gameObject_insert(*skeleton_);
}

SkeletonConfig ButtonBaseSkeleton::defaultSkeletonConfig() {
    return {.animationStates = {{kGeneral,
                                 {.animations = {"pressing", "pressed", "releasing", "released"},
                                  .onStart = queueSteadyLook}}},
            .zIndex = {kGeneral},
            .gameObject = SkeletonGameObject{}};
}

// Works on a copy and fills only what is empty, so the caller's other states and callbacks stay. A
// caller's own `onStart` for "general" replaces the queueing of steady looks.
SkeletonConfig ButtonBaseSkeleton::completed(SkeletonConfig skeleton) {
    const SkeletonConfig defaults = defaultSkeletonConfig();
    const AnimationStateConfig& plain = defaults.animationStates.at(kGeneral);
    AnimationStateConfig& general = skeleton.animationStates[kGeneral];
    if (general.animations.empty()) general.animations = plain.animations;
    if (!general.onStart) general.onStart = plain.onStart;
    if (skeleton.zIndex.empty()) skeleton.zIndex = defaults.zIndex;
    // Without a game object the skeleton would never listen to frames, and its animations would
    // stand still.
    if (!skeleton.gameObject) skeleton.gameObject = defaults.gameObject;

    if (Action& onStart = skeleton.gameObject->callbacks.onStart; !onStart) {
        // Shows the released look at each start. The look is read only when the callback runs, so
        // it may be filled in after the skeleton has been made.
        onStart = lifetime().guard([this] { config.graphics.released(*this, TouchEvent{}); });
    }
    return skeleton;
}

void ButtonBaseSkeleton::playByDefault(KitCallback& look, const char* animation, bool loop) {
    if (!look) look = [this, animation, loop] { skeleton_->setAnimationByName(animation, loop); };
}

}  // namespace qv
