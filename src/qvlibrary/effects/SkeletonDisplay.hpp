#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/display/Group.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// A group that shows a skeleton, with one display object for each slot that has an attachment.
/// There are none before the first `updateWorldTransform`.
///
/// Positions, scales and rotations are applied as differences, so what other code does to an image
/// stays. What other code inserts ends up below the images.
class SkeletonDisplay : public Group {
public:
    explicit SkeletonDisplay(Ref<const SkeletonData> data);

    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }

    /// Works out where the pose puts the bones, and brings the images there.
    void updateWorldTransform();

    /// Null while the slot shows nothing. Throws for a slot that the skeleton lacks.
    Ref<DisplayObject> imageOf(std::string_view slotName) const;

    /// Tints the whole skeleton from its next pass on; the slots keep their own colours.
    void setFillColor(const Color& color) override;

    /// Whether each pass also draws the bones.
    bool debug = false;

protected:
    /// By default, the picture file that is named after the attachment. Null when there is none.
    virtual Ref<DisplayObject> createImage(const RegionAttachment& attachment);

    /// Whether the image was changed to show the new attachment; if not, another is made.
    virtual bool modifyImage(DisplayObject& image, const RegionAttachment& attachment);

    /// Runs before an image leaves. By default it stops one that is a game object.
    virtual void destroyImage(DisplayObject& image);

    virtual void tintImage(DisplayObject& image, const Color& color) { image.setFillColor(color); }

private:
    struct Placement {
        Vec2 position;
        Vec2 scale;
        double rotation = 0;
    };

    /// A slot's image, and what was last applied to it.
    struct SlotImage {
        Ref<DisplayObject> image;
        const RegionAttachment* attachment = nullptr;
        std::optional<Placement> placement;
        std::optional<Color> color;
        bool rotationWarning = false;
    };

    struct BoneMarks {
        Ref<DisplayObject> line;
        Ref<DisplayObject> circle;
    };

    void matchAttachment(SlotImage& shown, const Slot& slot);
    static void place(SlotImage& shown, const Slot& slot);
    static Vec2 scaleFor(SlotImage& shown, const Slot& slot);
    void paint(SlotImage& shown, const Slot& slot);
    void restack();
    void drawBones();

    Skeleton skeleton_;
    std::vector<SlotImage> images_;      ///< By slot.
    std::vector<DisplayObject*> stack_;  ///< The images of the current pass, back to front.
    std::vector<BoneMarks> boneMarks_;
};

}  // namespace qv
