#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Color.hpp"
#include "engine/base/Event.hpp"
#include "engine/display/Construction.hpp"
#include "engine/display/Description.hpp"
#include "engine/display/Effects.hpp"
#include "engine/display/Mask.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/display/Transform.hpp"

namespace engine {

class Canvas;
class Group;

/// A node of the display tree, made with `make<T>()` or `Group::add<T>()`. All of it works inside a
/// subclass's constructor, and all of it stays harmless after the object has been removed.
///
/// The own coordinates of an image, a shape or a text have their origin at its centre, whatever
/// its anchor; those of a group are the ones in which its children are placed.
class DisplayObject {
public:
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    HandledEvent<const TouchEvent&> touch;
    HandledEvent<const TapEvent&> tap;

    /// Sent once, at the end of the step in which the object or an ancestor was removed. The
    /// listeners of all three events are then dropped.
    Event<> finalize;

    /// Tells this object's listeners alone, with the object as the event's target.
    bool dispatch(TouchEvent event);
    bool dispatch(TapEvent event);

    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Vec2 position() const { return position_; }
    void setX(double x) { moveTo({x, position_.y}); }
    void setY(double y) { moveTo({position_.x, y}); }
    void setPosition(Vec2 position) { moveTo(position); }
    void setPosition(double x, double y) { moveTo({x, y}); }
    void translate(double dx, double dy) { moveTo(position_ + Vec2{dx, dy}); }

    double xScale() const { return scale_.x; }
    double yScale() const { return scale_.y; }
    void setXScale(double scale) { scale_.x = scale; }
    void setYScale(double scale) { scale_.y = scale; }
    void setScale(double scale) { scale_ = {scale, scale}; }
    void setScale(double x, double y) { scale_ = {x, y}; }
    void scaleBy(double x, double y) { scale_ = {scale_.x * x, scale_.y * y}; }

    /// In degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }
    void rotate(double degrees) { rotation_ += degrees; }

    /// The point of the object's box, from (0, 0) to (1, 1), that lies on its position.
    double anchorX() const { return anchor_.x; }
    double anchorY() const { return anchor_.y; }
    Vec2 anchor() const { return anchor_; }
    void setAnchorX(double anchor) { anchor_.x = anchor; }
    void setAnchorY(double anchor) { anchor_.y = anchor; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    void setAnchor(double x, double y) { anchor_ = {x, y}; }

    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = std::clamp(alpha, 0.0, 1.0); }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    /// Whether it takes touches even while it is invisible or its alpha is 0.
    bool hitTestable() const { return hitTestable_; }
    void setHitTestable(bool hitTestable) { hitTestable_ = hitTestable; }

    /// The colour of a shape or a text, the tint of an image. A group passes it to its children.
    const Color& fillColor() const { return fillColor_; }
    virtual void setFillColor(const Color& color);

    /// "add" on a group holds for all that is in it.
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }

    /// A group's filter holds for whatever in it has none of its own.
    const std::optional<Filter>& filter() const { return filter_; }
    void setFilter(std::optional<Filter> filter) { filter_ = filter; }

    /// Null when there is none. It is moved through this pointer, and clips touches too.
    Mask* mask() { return mask_ ? &*mask_ : nullptr; }
    const Mask* mask() const { return mask_ ? &*mask_ : nullptr; }
    void setMask(std::optional<Mask> mask) { mask_ = std::move(mask); }

    /// Before the object's scale and rotation. Setting it leaves the scale as it is.
    Size size() const;
    double width() const { return size().width; }
    double height() const { return size().height; }
    void setWidth(double width) { resize(width, std::nullopt); }
    void setHeight(double height) { resize(std::nullopt, height); }
    void setSize(double width, double height) { resize(width, height); }

    /// The upright box round the object on the screen. An empty group's is its position.
    Bounds contentBounds() const;
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }

    /// The upright box round the object in its parent's coordinates; nothing for an empty group.
    std::optional<Bounds> boundsInParent() const;

    Vec2 localToContent(Vec2 point = {}) const { return toContent().apply(point); }
    Vec2 contentToLocal(Vec2 point) const;
    Transform toParent() const;
    Transform toContent() const;

    /// Null once the object has been removed.
    Group* parent() const { return parent_; }

    /// Whether it is `ancestor` or lies somewhere inside it.
    bool isWithin(const DisplayObject& ancestor) const;

    void toFront();
    void toBack();

    /// Takes it off the screen now, and releases it at the end of the step unless it has been
    /// inserted somewhere by then.
    void removeSelf();

    /// Whether it is still in the tree: neither it nor an ancestor has been removed.
    bool isLive() const;

    /// Whether it has been finalized, after which it cannot come back.
    bool isReleased() const { return released_; }

    const Lifetime& lifetime() const { return lifetime_; }

    /// Null once the object is being destroyed. See also `refTo`.
    Ref<DisplayObject> ref() const { return self_.lock(); }

    virtual Group* asGroup() { return nullptr; }
    virtual const Group* asGroup() const { return nullptr; }

    /// The box round what it shows, in its own coordinates; nothing when there is nothing.
    virtual std::optional<Bounds> localBounds() const = 0;

    /// Must not change the tree.
    virtual void draw(Canvas& canvas) const = 0;

    /// What it draws itself, children aside, with bounds in its own coordinates.
    virtual std::vector<Description> describe() const { return {}; }

    /// Whether a finger on that point of its own coordinates is on it, children aside.
    virtual bool covers(Vec2 localPoint) const;

    /// The box, in its own coordinates, outside which nothing of it is seen or touched.
    virtual std::optional<Bounds> clipBox() const { return std::nullopt; }

protected:
    struct Root {};

    DisplayObject();

    /// The top of a tree, which has no parent and is always live.
    explicit DisplayObject(Root);

    /// Whether the anchor places its box. If not, its origin lies on its position.
    virtual bool anchored() const { return true; }

    /// Stretches the object, unless it has a size of its own to change.
    virtual void resize(std::optional<double> width, std::optional<double> height);

    /// Its box as `toTarget` maps its own coordinates.
    virtual std::optional<Bounds> boundsUnder(const Transform& toTarget) const;

    /// Runs after the `finalize` listeners: the place to stop what should not outlast the object.
    virtual void onFinalize() {}

    /// Runs after any change of its position, however it was written, with the position before.
    virtual void moved(Vec2 /*from*/) {}

    /// Whether its position places it. If not, it lies on its parent's origin whatever its position
    /// reads, as a group does that hands its moves on to its children.
    virtual bool placedByPosition() const { return true; }

private:
    friend class Group;
    friend class Stage;

    Transform placing(const std::optional<Bounds>& anchoredBox) const;
    void release();

    void moveTo(Vec2 position) {
        const Vec2 from = std::exchange(position_, position);
        if (from.x != position.x || from.y != position.y) moved(from);
    }

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 stretch_{1, 1};
    Vec2 anchor_{0.5, 0.5};
    double rotation_ = 0;
    double alpha_ = 1;
    Color fillColor_;
    BlendMode blendMode_ = BlendMode::normal;
    bool visible_ = true;
    bool hitTestable_ = false;
    bool released_ = false;
    std::optional<Filter> filter_;
    std::optional<Mask> mask_;

    Group* parent_ = nullptr;
    std::weak_ptr<DisplayObject> self_;
    Ref<DisplayObject> rootToken_;  ///< Stands in for the owner that a root does not have.
    Lifetime lifetime_;
    Counted counted_{&Census::nodes};
};

/// A shared owner of a display object, under its own type.
template <class T>
Ref<T> refTo(T& object) {
    auto owner = object.DisplayObject::ref();
    return owner ? Ref<T>(std::move(owner), &object) : nullptr;
}

template <class T>
std::weak_ptr<T> weakRefTo(T& object) {
    return refTo(object);
}

/// Removes the object, if there is one, and empties the handle.
template <class T>
void removeAndReset(Ref<T>& object) {
    if (const auto held = std::exchange(object, nullptr)) held->removeSelf();
}

}  // namespace engine
