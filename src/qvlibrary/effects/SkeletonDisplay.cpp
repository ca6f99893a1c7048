/*
 * Each pass of updateWorldTransform works out the bones and then walks the slots in draw order.
 * For a slot it first settles which image stands for the attachment, then places and paints that
 * image and notes it in stack_. At the end restack compares the group's children with stack_ and
 * repairs their order if needed. A SlotImage remembers what was last applied, which lets place
 * work by differences and paint act on changes alone. images_ is indexed like the skeleton's
 * slots, whatever the draw order.
 */
#include "qvlibrary/effects/SkeletonDisplay.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/base/Console.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Textures.hpp"
#include "qvlibrary/core/QVGameObject.hpp"

namespace qv {
namespace {

/// An attachment's own scale is kept away from 0, so that a change of it can go by its ratio.
double awayFromZero(double scale) {
    constexpr double kSmallest = 0.0001;
    return scale < 0 ? std::min(scale, -kSmallest) : std::max(scale, kSmallest);
}

/// The image's scale on one axis, changed by the ratio of the new factor to the last one. A bone
/// scaled to 0 leaves nothing to take a ratio of, so the factor is set as it is then.
double rescaled(double scale, double last, double now) {
    // If other code enlarged an image from 2 to 3 and the factor goes from 2 to 4, the result is 3
    // * (4 / 2) = 6, so the enlargement survives. Once the factor has been 0 it is lost.
    return last == 0 ? now : scale * (now / last);
}

Vec2 flipsOf(const Bone& bone) {
    return {bone.worldFlipX ? -1.0 : 1.0, bone.worldFlipY ? -1.0 : 1.0};
}

void warnOfShear(const Slot& slot, double rotation) {
    printLine(
        "WARNING: Non-uniform bone scaling with attachments not rotated to\n"
        "         cardinal angles will not work as expected with Engine.\n"
        "         Bone: {}, slot: {}, \n"
        "         attachment: {}, rotation: {}",
        slot.bone->data->name, slot.data->name, slot.attachment->name, rotation);
}

}  // namespace

// images_ takes its size from skeleton_, which must therefore stay declared before it. The entries
// start out empty, so the first pass sees each attachment as new.
SkeletonDisplay::SkeletonDisplay(Ref<const SkeletonData> data)
    : skeleton_(std::move(data)), images_(skeleton_.slots().size()) {}

Ref<DisplayObject> SkeletonDisplay::imageOf(std::string_view slotName) const {
    return images_[skeleton_.data().slotIndex(slotName)].image;
}

void SkeletonDisplay::setFillColor(const Color& color) {
    // Not the group's, which tints every child alike: each image is tinted at the next update, by
    // this colour and its slot's.
    DisplayObject::setFillColor(color);  // NOLINT(bugprone-parent-virtual-call)
    skeleton_.color = color;
}

Ref<DisplayObject> SkeletonDisplay::createImage(const RegionAttachment& attachment) {
    const std::string file = attachment.name + ".png";
    return require<Textures>().exists(file) ? make<Image>(file) : nullptr;
}

bool SkeletonDisplay::modifyImage(DisplayObject&, const RegionAttachment&) {
    return false;
}

// Taking the image off the display is left to matchAttachment, which does so right after this
// call; an override need not do it.
void SkeletonDisplay::destroyImage(DisplayObject& image) {
    if (auto* gameObject = dynamic_cast<QVGameObject*>(&image)) {
        gameObject->gameObject_removeSelf();
        gameObject->gameObject_stop();
    }
}

void SkeletonDisplay::updateWorldTransform() {
    skeleton_.updateWorldTransform();
    stack_.clear();
    for (const std::size_t index : skeleton_.drawOrder()) {
        const Slot& slot = skeleton_.slots()[index];
        SlotImage& shown = images_[index];
        // Attachments are compared by address, so createImage and modifyImage run when a slot
        // changes what it shows, not on every pass.
        if (shown.attachment != slot.attachment) matchAttachment(shown, slot);
        if (!shown.image) continue;
        // An image that has left this group and is no longer live ends the pass early: slots
        // further on in the draw order keep their last state, and just the images gathered so far
        // are put in order.
        if (shown.image->parent() != this && !shown.image->isLive()) return restack();

        place(shown, slot);
        paint(shown, slot);
        stack_.push_back(shown.image.get());
    }
    restack();
    if (debug) drawBones();
}

// Brings a slot's image in line with its attachment: adapts the old image if modifyImage agrees,
// otherwise discards it and makes another. When createImage yields nothing, the entry stays empty
// and still differs from the slot, so the next pass asks again.
void SkeletonDisplay::matchAttachment(SlotImage& shown, const Slot& slot) {
    if (shown.image) {
        if (slot.attachment && modifyImage(*shown.image, *slot.attachment)) {
            shown.attachment = slot.attachment;
            // The placement is kept, so the adapted image moves on by differences; forgetting the
            // colour makes paint apply both tint and alpha anew.
            shown.color.reset();
            return;
        }
        // The entry is emptied before destroyImage runs, so during that call imageOf already
        // returns null for this slot. The local reference keeps the image alive until it has been
        // removed.
        const auto image = std::exchange(shown, {}).image;
        destroyImage(*image);
        image->removeSelf();
    }
    if (!slot.attachment) return;

    const RegionAttachment& attachment = *slot.attachment;
    auto image = createImage(attachment);
    if (!image) return printLine("Error creating image: {}", attachment.name);
    image->setAnchor(0.5, 0.5);
    if (slot.data->additive) image->setBlendMode(BlendMode::add);
    insert(image);
    shown = {.image = std::move(image), .attachment = &attachment};
}

/// The skeleton's y axis points up and the display's down.
void SkeletonDisplay::place(SlotImage& shown, const Slot& slot) {
    const Bone& bone = *slot.bone;
    const RegionAttachment& attachment = *shown.attachment;
    const Vec2 flips = flipsOf(bone);
    const Vec2 world = bone.toWorld(attachment.x, attachment.y);
    // Turning the y axis over reverses the sense of rotation, hence the minus. Each flip reverses
    // it once more and two cancel out: with 30 for the bone, 15 for the attachment and one flip,
    // the result is 45.
    const Placement now{
        .position = {world.x, -world.y},
        .scale = scaleFor(shown, slot),
        .rotation = -(bone.worldRotation + attachment.rotation) * flips.x * flips.y};

    DisplayObject& image = *shown.image;
    // A new image has no last placement and is set outright. Later passes add the difference: if
    // the pose moves from x 10 to 12 and other code has shifted the image to 15, it ends at 17.
    if (const auto last = std::exchange(shown.placement, now)) {
        image.translate(now.position.x - last->position.x, now.position.y - last->position.y);
        image.setScale(rescaled(image.xScale(), last->scale.x, now.scale.x),
                       rescaled(image.yScale(), last->scale.y, now.scale.y));
        image.rotate(now.rotation - last->rotation);
    } else {
        image.setPosition(now.position);
        image.setScale(now.scale.x, now.scale.y);
        image.setRotation(now.rotation);
    }
}

Vec2 SkeletonDisplay::scaleFor(SlotImage& shown, const Slot& slot) {
    constexpr double kNearlyUpright = 0.2;
    const Bone& bone = *slot.bone;
    const RegionAttachment& attachment = *shown.attachment;
    // The remainder treats opposite directions alike: 270 and -90 both give 90, and 180 gives 0.
    const double turn = std::fmod(std::abs(attachment.rotation), 180);
    const bool crosswise = turn == 90;
    const Vec2 flips = flipsOf(bone);
    const Vec2 own{awayFromZero(attachment.scaleX) * flips.x,
                   awayFromZero(attachment.scaleY) * flips.y};
    // At a right angle the image's x axis lies along the bone's y axis, so the bone's two scales
    // change places.
    const Vec2 factors = crosswise ? Vec2{own.x * bone.worldScaleY, own.y * bone.worldScaleX}
                                   : Vec2{own.x * bone.worldScaleX, own.y * bone.worldScaleY};

    // Angles within about 0.2 degrees of upright count as upright: 0.1 and 179.9 pass, 45 does
    // not. The flag lives in the slot's entry, so the warning comes once for an image and may
    // return with its successor.
    const bool slanted = !crosswise && turn > kNearlyUpright && turn <= 180 - kNearlyUpright;
    if (slanted && factors.x != factors.y && !std::exchange(shown.rotationWarning, true)) {
        warnOfShear(slot, turn);
    }
    return factors;
}

// Tint and alpha are applied separately, each when it has changed. A slot that merely fades is not
// tinted again, and an alpha set by other code lasts until the pose's own alpha changes.
void SkeletonDisplay::paint(SlotImage& shown, const Slot& slot) {
    const Color color = skeleton_.color * slot.color;
    const auto last = std::exchange(shown.color, color);
    if (!last || last->r != color.r || last->g != color.g || last->b != color.b) {
        tintImage(*shown.image, {color.r, color.g, color.b, 1});
    }
    if (!last || last->a != color.a) shown.image->setAlpha(color.a);
}

/// The order seldom changes, and checking it is much cheaper than inserting every image again.
void SkeletonDisplay::restack() {
    // Both sequences are compared from the front backwards. Children below the topmost
    // stack_.size() are not looked at, so foreign ones there do not cause a reordering.
    const auto topmost = children() | std::views::reverse | std::views::take(stack_.size());
    if (std::ranges::equal(topmost, stack_ | std::views::reverse, {}, &Ref<DisplayObject>::get)) {
        return;
    }
    // Inserting from back to front leaves the last image of the draw order on top.
    for (DisplayObject* image : stack_) {
        insert(*image);
    }
}

// Marks are made once for each bone and moved on later passes. The line takes the bone's flips but
// not its scale, so it shows the length from the data.
void SkeletonDisplay::drawBones() {
    const auto bones = skeleton_.bones();
    boneMarks_.resize(bones.size());
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const Bone& bone = bones[index];
        auto& [line, circle] = boneMarks_[index];
        if (!line) {
            line = make<Line>(0, 0, bone.data->length, 0);
            line->setFillColor({1, 0, 0});
            circle = make<Circle>(0, 0, 3);
            circle->setFillColor({0, 1, 0});
        }
        const Vec2 flips = flipsOf(bone);
        line->setScale(flips.x, flips.y);
        line->setRotation(-bone.worldRotation * flips.x * flips.y);
        put(line, bone.worldX, -bone.worldY);
        put(circle, bone.worldX, -bone.worldY);
    }
}

}  // namespace qv
