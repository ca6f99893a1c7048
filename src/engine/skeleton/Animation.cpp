/*
 * Poses a skeleton at one moment by mixing an animation's values into the current pose. Weight 0
 * leaves a blended value as it is and 1 replaces it, so successive apply() calls layer over one
 * another. Bone curves are relative to the setup pose, while reach values and colours are
 * absolute. Flips, bends, attachments and draw order are switched outright, whatever the weight.
 */
#include "engine/skeleton/Animation.hpp"

#include <cmath>

#include "engine/skeleton/Skeleton.hpp"

namespace engine {
namespace {

void blend(double& value, double target, double weight) {
    value = std::lerp(value, target, weight);
}

// Offsets are added to the setup pose and scales multiply it: a setup scale of 2 and a value of
// 1.5 aim at 3, so a pose of 1 at weight 0.5 ends at 2.
void applyTo(Bone& bone, Animation::BoneProperty property, double value, double weight) {
    using enum Animation::BoneProperty;
    const BonePose& setup = bone.data->setup;
    BonePose& pose = bone.pose;
    switch (property) {
        case x: blend(pose.x, setup.x + value, weight); break;
        case y: blend(pose.y, setup.y + value, weight); break;
        case rotation:
            pose.rotation = blendAngle(pose.rotation, setup.rotation + value, weight);
            break;
        case scaleX: blend(pose.scaleX, setup.scaleX * value, weight); break;
        case scaleY: blend(pose.scaleY, setup.scaleY * value, weight); break;
        case flipX: pose.flipX = value != 0; break;
        case flipY: pose.flipY = value != 0; break;
    }
}

void applyTo(ReachPose& reach, Animation::ReachProperty property, double value, double weight) {
    using enum Animation::ReachProperty;
    switch (property) {
        case mix: blend(reach.mix, value, weight); break;
        case bend: reach.bend = value; break;
        case foreshortening: blend(reach.foreshortening, value, weight); break;
    }
}

void blend(Color& color, const Color& target, double weight) {
    blend(color.r, target.r, weight);
    blend(color.g, target.g, weight);
    blend(color.b, target.b, weight);
    blend(color.a, target.a, weight);
}

// Needs at least one key. Where keyAt() finds none the first colour is used, and from the last key
// on its colour holds.
Color colorAt(const std::vector<Animation::Key<Color>>& keys, double time) {
    const auto* key = keyAt(keys, time);
    if (!key) return keys.front().value;
    Color color = key->value;
    if (key != &keys.back()) {
        const auto& next = *(key + 1);
        // Between keys at 1 and 3, a time of 2.5 gives 1.5 / 2 = 0.75 of the way.
        blend(color, next.value, (time - key->time) / (next.time - key->time));
    }
    return color;
}

}  // namespace

void Animation::apply(Skeleton& skeleton, double time, double weight) const {
    for (const auto& [bone, property, curve] : bones) {
        applyTo(skeleton.bones()[bone], property, curve.valueAt(time), weight);
    }
    for (const auto& [index, property, curve] : reaches) {
        applyTo(skeleton.reaches()[index], property, curve.valueAt(time), weight);
    }
    for (const auto& [slot, keys] : colors) {
        blend(skeleton.slots()[slot].color, colorAt(keys, time), weight);
    }
    for (const auto& [slot, keys] : attachments) {
        // Where keyAt() finds no key, the present attachment stays.
        if (const auto* key = keyAt(keys, time)) skeleton.setAttachment(slot, key->value);
    }
    if (const auto* key = keyAt(drawOrders, time)) skeleton.setDrawOrder(key->value);
}

}  // namespace engine
