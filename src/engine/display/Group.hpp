#pragma once

#include <limits>

#include "engine/display/DisplayObject.hpp"

namespace engine {

/// Owns an ordered list of children, which count from 0 and are drawn in that order.
class Group : public DisplayObject {
public:
    Group() = default;
    ~Group() override;

    /// Takes the child from wherever it is and puts it on top, or at `index`. A child that has been
    /// released stays out; one put into a released group is removed.
    void insert(DisplayObject& child) { insert(kTop, child); }
    void insert(const Ref<DisplayObject>& child) { insert(kTop, child); }
    void insert(int index, DisplayObject& child);
    void insert(int index, const Ref<DisplayObject>& child);

    /// Makes a child, on top.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        auto child = make<T>(std::forward<Args>(args)...);
        insert(*child);
        return child;
    }

    /// Inserts a child on top and hands it back: `title_ = put(newImage(kTitle), 160, 40)`.
    template <class T>
    Ref<T> put(Ref<T> child) {
        insert(child);
        return child;
    }

    template <class T>
    Ref<T> put(Ref<T> child, double x, double y) {
        if (child) child->setPosition(x, y);
        return put(std::move(child));
    }

    void removeChildren();

    /// Removes, in one pass over the list, each child that `removes` picks, as its `removeSelf`
    /// would. A group of thousands can thus lose many children in a frame at the cost of one.
    void removeChildrenIf(const std::function<bool(const DisplayObject&)>& removes);

    /// Copy the list to walk it while children come and go.
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    const Ref<DisplayObject>& child(int index) const { return children_.at(index); }
    std::optional<int> indexOf(const DisplayObject& child) const;

    /// Whether the anchor places the box round the children, as that box is at any moment.
    bool anchorChildren() const { return anchorChildren_; }
    void setAnchorChildren(bool anchorChildren) { anchorChildren_ = anchorChildren; }

    void setFillColor(const Color& color) override;

    Group* asGroup() final { return this; }
    const Group* asGroup() const final { return this; }
    std::optional<Bounds> localBounds() const override;
    void draw(Canvas& canvas) const override;
    bool covers(Vec2) const override { return false; }

protected:
    explicit Group(Root root) : DisplayObject(root) {}

    bool anchored() const override { return anchorChildren_; }
    std::optional<Bounds> boundsUnder(const Transform& toTarget) const override;

private:
    friend class DisplayObject;
    friend class Stage;

    static constexpr int kTop = std::numeric_limits<int>::max();

    void attach(Ref<DisplayObject> child, int index);
    Ref<DisplayObject> detach(DisplayObject& child);

    /// Lets go of every child at once, without releasing any.
    void dropChildren();

    std::vector<Ref<DisplayObject>> children_;
    bool anchorChildren_ = false;
};

}  // namespace engine
