/*
 * Keeps a node's links and lifetime, and turns its position, scale, stretch, rotation and anchor
 * into transforms. toParent() gives one step and toContent() multiplies the steps up to the top of
 * the tree; bounds and point conversions rest on these. An object joins the stage in its
 * constructor, leaves its parent in removeSelf() and is finalized by release().
 */
#include "engine/display/DisplayObject.hpp"

#include "engine/base/Guarded.hpp"
#include "engine/display/Stage.hpp"

namespace engine {

// self_ has to be set before the body runs, since ref() locks it to give the stage an owner.
DisplayObject::DisplayObject() : self_(Construction::claim(*this)) {
    require<Stage>().attach(ref(), Group::kTop);
}

// A root claims no owner, so the token shares ownership of a dummy char while pointing at this
// object. ref() then works, yet never deletes the root.
DisplayObject::DisplayObject(Root) : rootToken_(std::make_shared<char>(), this) {
    self_ = rootToken_;
}

DisplayObject::~DisplayObject() {
    // Only an object whose constructor threw is destroyed while it is still owned.
    if (self_.expired() || rootToken_) return;
    if (parent_) parent_->detach(*this);
    if (auto* stage = findModule<Stage>()) stage->forget(*this);
}

bool DisplayObject::dispatch(TouchEvent event) {
    // A listener may remove the object and drop its last other owner; this reference keeps it, and
    // the event being sent, alive until emit() returns.
    const auto keepAlive = ref();
    event.target = this;
    return touch.emit(event);
}

bool DisplayObject::dispatch(TapEvent event) {
    const auto keepAlive = ref();
    event.target = this;
    return tap.emit(event);
}

void DisplayObject::setFillColor(const Color& color) {
    fillColor_ = color.clamped();
}

Size DisplayObject::size() const {
    const Bounds box = localBounds().value_or(Bounds{});
    return {box.width() * stretch_.x, box.height() * stretch_.y};
}

void DisplayObject::resize(std::optional<double> width, std::optional<double> height) {
    const Bounds box = localBounds().value_or(Bounds{});
    // With a box 200 wide, a width of 50 gives a stretch of 0.25. A box without extent keeps its
    // stretch, which avoids a division by zero.
    if (width && box.width() > 0) stretch_.x = *width / box.width();
    if (height && box.height() > 0) stretch_.y = *height / box.height();
}

Bounds DisplayObject::contentBounds() const {
    const Transform transform = toContent();
    return boundsUnder(transform).value_or(transform.apply(Bounds{}));
}

std::optional<Bounds> DisplayObject::boundsUnder(const Transform& toTarget) const {
    const auto box = localBounds();
    if (!box) return std::nullopt;
    return toTarget.apply(*box);
}

std::optional<Bounds> DisplayObject::boundsInParent() const {
    const auto box = localBounds();
    if (!box) return std::nullopt;
    const Transform transform = placing(anchored() ? box : std::nullopt);
    // Unless the transform is upright, the virtual boundsUnder() decides, so that a subclass can
    // work from more than its box.
    return transform.upright() ? transform.apply(*box) : boundsUnder(transform);
}

Transform DisplayObject::placing(const std::optional<Bounds>& anchoredBox) const {
    const Transform transform =
        Transform::placing(placedByPosition() ? position_ : Vec2{}, rotation_,
                           {scale_.x * stretch_.x, scale_.y * stretch_.y});
    if (!anchoredBox) return transform;
    // The pivot is the anchor's point in own coordinates. For a box from -50 to 50, an anchor of 0
    // gives -50, and the shift by +50, applied before scale and rotation, brings the left edge
    // onto the position.
    const Vec2 pivot{anchoredBox->xMin + anchoredBox->width() * anchor_.x,
                     anchoredBox->yMin + anchoredBox->height() * anchor_.y};
    return transform * Transform::translation(-pivot);
}

Transform DisplayObject::toParent() const {
    return placing(anchored() ? localBounds() : std::nullopt);
}

Transform DisplayObject::toContent() const {
    return parent_ ? parent_->toContent() * toParent() : toParent();
}

Vec2 DisplayObject::contentToLocal(Vec2 point) const {
    const auto toLocal = toContent().inverse();
    return toLocal ? toLocal->apply(point) : Vec2{};
}

bool DisplayObject::covers(Vec2 localPoint) const {
    const auto box = localBounds();
    return box && box->contains(localPoint);
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

bool DisplayObject::isLive() const {
    // The topmost node decides: only a root has a token, so a detached subtree is not live.
    return parent_ ? parent_->isLive() : rootToken_ != nullptr;
}

void DisplayObject::toFront() {
    if (parent_) parent_->insert(*this);
}

void DisplayObject::toBack() {
    if (parent_) parent_->insert(0, *this);
}

void DisplayObject::removeSelf() {
    if (!parent_) return;
    // detach() hands back the owner, which the stage keeps until the release. Without a stage it
    // is dropped on return.
    auto self = parent_->detach(*this);
    if (auto* stage = findModule<Stage>()) stage->releaseLater(std::move(self));
}

void DisplayObject::release() {
    // Set before anything is sent, so a listener that leads back here cannot finalize the object
    // twice.
    if (std::exchange(released_, true)) return;
    finalize.emit();
    guarded([this] { onFinalize(); });
    if (const Group* group = asGroup()) {
        // Listeners may change the list of children, so a copy is walked, and a child that has
        // meanwhile left this group is passed over.
        for (const auto& child : std::vector(group->children())) {
            if (child->parent_ == group) child->release();
        }
    }
    touch.clear();
    tap.clear();
    finalize.clear();
}

}  // namespace engine
