/*
 * Holds the pose of one skeleton and works out from it where the bones lie. Setters change only
 * poses, keys and attachments; `updateWorldTransform` must run afterwards for the world values to
 * follow. It first copies the poses with the skin's fit into `solved_`, then lets the reaches bend
 * those copies while it places the bones in order, so the poses themselves are left alone.
 */
#include "engine/skeleton/Skeleton.hpp"

#include <algorithm>

#include "engine/skeleton/Reach.hpp"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)),
      skin_(&data_->skins.front()),
      reaches_(data_->reaches.size()),
      solved_(data_->bones.size()) {
    for (const BoneData& bone : data_->bones) {
        bones_.push_back({.data = &bone});
    }
    // Slots point into `bones_`, so all bones must be there first; adding one later could move
    // them.
    for (const SlotData& slot : data_->slots) {
        slots_.push_back({.data = &slot, .bone = &bones_[slot.bone]});
    }
    setToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(std::string_view name) {
    const auto found =
        std::ranges::find_if(bones_, [&](const Bone& bone) { return bone.data->name == name; });
    return found == bones_.end() ? nullptr : &*found;
}

void Skeleton::setToSetupPose() {
    for (Bone& bone : bones_) {
        bone.pose = bone.data->setup;
    }
    std::ranges::transform(data_->reaches, reaches_.begin(), &ReachData::setup);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = slots_[i].data->color;
        setAttachment(i, slots_[i].data->attachmentKey);
    }
    drawOrder_ = 0;
}

void Skeleton::setSkin(std::string_view name) {
    skin_ = &data_->skin(name);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        lookUpAttachment(i);
    }
}

void Skeleton::setAttachment(std::string_view slotName, std::string_view key) {
    setAttachment(data_->slotIndex(slotName), key);
}

void Skeleton::setAttachment(std::size_t slot, std::string_view key) {
    // An unchanged key still needs a new lookup after a change of skin, so `setSkin` calls
    // `lookUpAttachment` itself.
    if (slots_[slot].attachmentKey == key) return;
    slots_[slot].attachmentKey = key;
    lookUpAttachment(slot);
}

void Skeleton::lookUpAttachment(std::size_t slot) {
    const std::string& key = slots_[slot].attachmentKey;
    const RegionAttachment* worn = skin_->find(slot, key);
    slots_[slot].attachment = worn ? worn : data_->skins.front().find(slot, key);
}

void Skeleton::updateWorldTransform() {
    // All copies must be made before the second loop, as a reach also changes bones that come
    // later.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        solved_[i] = fittedPose(i);
    }
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        for (std::size_t r = 0; r < reaches_.size(); ++r) {
            const ReachData& limb = data_->reaches[r];
            // When the turn of `upper` comes, its parent and the target are already placed, as
            // both come earlier.
            if (limb.upper == i && reaches_[r].mix > 0) bendLimb(limb, reaches_[r]);
        }
        bones_[i].place(parentOf(i), solved_[i]);
    }
}

BonePose Skeleton::fittedPose(std::size_t bone) const {
    const Skin::Fit& fit = skin_->fits[bone];
    BonePose pose = bones_[bone].pose;
    pose.x += fit.x;
    pose.y += fit.y;
    pose.scaleX *= fit.scale;
    pose.scaleY *= fit.scale;
    return pose;
}

const Bone& Skeleton::parentOf(std::size_t bone) const {
    // A bone without a parent is placed on this one, which lies at the origin, unturned and
    // unscaled.
    static const Bone kWorld;
    const auto parent = data_->bones[bone].parent;
    return parent ? bones_[*parent] : kWorld;
}

void Skeleton::bendLimb(const ReachData& limb, const ReachPose& reach) {
    BonePose& upper = solved_[limb.upper];
    BonePose& lower = solved_[limb.lower];
    BonePose& end = solved_[limb.end];
    Bone& start = bones_[limb.upper];
    // This gives the limb's start and scale; the caller places the bone again once it has turned.
    start.place(parentOf(limb.upper), upper);

    const Bone& target = bones_[limb.target];
    // The world flips act after the turning, so they are undone to solve the limb unmirrored.
    const Vec2 toTarget{(target.worldX - start.worldX) * (start.worldFlipX ? -1.0 : 1.0),
                        (target.worldY - start.worldY) * (start.worldFlipY ? -1.0 : 1.0)};
    Vec2 first{lower.x * start.worldScaleX, lower.y * start.worldScaleY};
    Vec2 second{end.x * start.worldScaleX * lower.scaleX, end.y * start.worldScaleY * lower.scaleY};

    if (const double length = first.length() + second.length(); toTarget.length() < length) {
        // At distance 6 and length 10, a foreshortening of 0.5 in full mix gives 0.8. A share of 0
        // is passed over, since it would be a divisor below.
        const double share =
            std::lerp(1.0, toTarget.length() / length, reach.foreshortening * reach.mix);
        if (share > 0) {
            first.y *= share;
            second.y *= share;
            upper.scaleY *= share;
            // Takes the shortening back, so that what is at the end of the limb keeps its size.
            end.scaleY /= share;
        }
    }
    const LimbAngles angles = solveReach(first, second, toTarget, reach.bend >= 0);

    // What the bone's turn owes to its parents, with its sign under flips; the solved angle counts
    // from the world's axes.
    const double inherited = start.worldRotation - upper.rotation;
    upper.rotation = blendAngle(upper.rotation, angles.upper - inherited, reach.mix);
    lower.rotation = blendAngle(lower.rotation, angles.lower, reach.mix);
}

}  // namespace engine
