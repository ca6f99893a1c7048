#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.hpp"
#include "engine/skeleton/Animation.hpp"

namespace engine {

/// A damaged skeleton file, or a name that a skeleton does not have.
class SkeletonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where a bone lies on its parent. The y axis points up and angles turn anticlockwise, in degrees.
struct BonePose {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    bool flipX = false;  ///< Mirrors the bone and all on it, its own rotation included.
    bool flipY = false;
};

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent;  ///< Always an earlier bone.
    BonePose setup;
    double length = 0;
    bool inheritRotation = true;
};

/// A place in the draw order that shows at most one attachment, on a bone.
struct SlotData {
    std::string name;
    std::size_t bone = 0;
    Color color;
    std::string attachmentKey;  ///< What it shows in the setup pose; empty for nothing.
    bool additive = false;
};

/// A picture, and where its centre lies on the bone of its slot.
struct RegionAttachment {
    std::string name;  ///< Says which picture it is. A skin may hold it under another key.
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
};

/// A set of attachments, and the proportions of the skeleton that wears them.
struct Skin {
    /// Added to a bone's position, and multiplied into its scale, whatever its pose.
    struct Fit {
        double x = 0;
        double y = 0;
        double scale = 1;
    };

    std::string name;
    std::vector<std::map<std::string, RegionAttachment, std::less<>>>
        attachments;        ///< By slot and key.
    std::vector<Fit> fits;  ///< By bone.

    const RegionAttachment* find(std::size_t slot, std::string_view key) const;
};

struct ReachPose {
    double mix = 1;   ///< From 0, the limb as it is posed, to 1, the limb at its target.
    double bend = 1;  ///< Its sign says whether the lower bone turns anticlockwise or clockwise.

    /// How much of the way to a near target is made up by shortening the limb instead of bending
    /// it, as if it bent towards the viewer. For limbs that lie along their y axis.
    double foreshortening = 0;
};

/// Inverse kinematics: turns a limb of two bones so that the bone at its end lies on a target.
struct ReachData {
    std::string name;
    std::size_t upper = 0;
    std::size_t lower = 0;   ///< A child of `upper`.
    std::size_t end = 0;     ///< A child of `lower`.
    std::size_t target = 0;  ///< A bone that comes before `upper`.
    ReachPose setup;
};

/// All that a skeleton file holds. It never changes, so any number of skeletons can share it.
struct SkeletonData {
    double width = 0;  ///< The size given in the file, times the scale it was read at.
    double height = 0;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<ReachData> reaches;
    std::vector<std::vector<std::size_t>> drawOrders;  ///< Of slots; the setup pose has the first.
    std::vector<Skin> skins;                           ///< The first is the default skin.
    std::vector<Animation> animations;

    // Each of these throws a SkeletonError for a name that is not there.
    std::size_t boneIndex(std::string_view name) const;
    std::size_t slotIndex(std::string_view name) const;
    std::size_t reachIndex(std::string_view name) const;
    const Skin& skin(std::string_view name) const;
    const Animation& animation(std::string_view name) const;
};

}  // namespace engine
