#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Bone.hpp"
#include "engine/skeleton/SkeletonData.hpp"

namespace engine {

/// A slot of one skeleton.
struct Slot {
    const SlotData* data = nullptr;
    const Bone* bone = nullptr;
    Color color;
    std::string attachmentKey;  ///< Set through `Skeleton::setAttachment`.
    const RegionAttachment* attachment =
        nullptr;  ///< What the skins hold under that key, if anything.
};

/// One posable instance of skeleton data. It starts in the setup pose with only the default skin;
/// a pose then stays until something changes it.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    /// Tints every slot.
    Color color;

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    // In the order of the data.
    std::span<Bone> bones() { return bones_; }
    std::span<const Bone> bones() const { return bones_; }
    std::span<Slot> slots() { return slots_; }
    std::span<const Slot> slots() const { return slots_; }
    std::span<ReachPose> reaches() { return reaches_; }

    /// Null when there is no bone of that name.
    Bone* findBone(std::string_view name);

    /// Places in `slots`, back to front.
    std::span<const std::size_t> drawOrder() const { return data_->drawOrders[drawOrder_]; }
    void setDrawOrder(std::size_t index) { drawOrder_ = index; }

    /// Resets bones, reaches, slot colours, attachments and the draw order. The skin stays.
    void setToSetupPose();

    /// Each slot keeps its key and shows what the new skin holds under it. Throws for a skin that
    /// the data lacks.
    void setSkin(std::string_view name);
    const Skin& skin() const { return *skin_; }

    /// Shows what the skin, or else the default skin, holds under `key`; a key that neither holds
    /// empties the slot. Throws for a slot that the data lacks.
    void setAttachment(std::string_view slotName, std::string_view key);
    void setAttachment(std::size_t slot, std::string_view key);

    /// Works out where the pose puts every bone.
    void updateWorldTransform();

private:
    void lookUpAttachment(std::size_t slot);
    BonePose fittedPose(std::size_t bone) const;
    const Bone& parentOf(std::size_t bone) const;
    void bendLimb(const ReachData& limb, const ReachPose& reach);

    std::shared_ptr<const SkeletonData> data_;
    const Skin* skin_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<ReachPose> reaches_;
    std::vector<BonePose> solved_;  ///< The bones' poses after the skin's fit and the reaches.
    std::size_t drawOrder_ = 0;
};

}  // namespace engine
