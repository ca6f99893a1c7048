/*
 * Keeps both ends of the parent link in step: a group owns its children through `children_`, and
 * each child points back through `parent_`. Inserting takes the child from its old parent with
 * `detach` and then calls `attach`; each path that takes a child out of the list also clears its
 * `parent_`. Bounds are gathered from the children on demand.
 */
#include "engine/display/Group.hpp"

#include <stdexcept>

#include "engine/display/Canvas.hpp"
#include "engine/display/Stage.hpp"

namespace engine {
namespace {

// A child without a box leaves `all` as it was, so empty children do not stretch the result.
void include(std::optional<Bounds>& all, const std::optional<Bounds>& box) {
    if (box) all = all ? all->united(*box) : *box;
}

}  // namespace

Group::~Group() {
    dropChildren();
}

void Group::insert(int index, const Ref<DisplayObject>& child) {
    if (!child) throw std::invalid_argument("there is no display object to insert");
    insert(index, *child);
}

void Group::insert(int index, DisplayObject& child) {
    if (isWithin(child) || child.rootToken_) {
        throw std::invalid_argument("a group cannot be inserted into itself");
    }
    // This reference keeps the child alive while its old parent gives up its own.
    auto owner = child.ref();
    if (!owner || child.released_) return;
    if (isReleased()) return child.removeSelf();
    // Detaching comes first, so within one group the index counts the list without the child:
    // moving A to 2 in A, B, C gives B, C, A.
    if (child.parent_) child.parent_->detach(child);
    attach(std::move(owner), index);
}

void Group::attach(Ref<DisplayObject> child, int index) {
    child->parent_ = this;
    // The clamp turns `kTop` into the end of the list and a negative index into 0.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(child));
}

Ref<DisplayObject> Group::detach(DisplayObject& child) {
    const auto place = children_.begin() + indexOf(child).value();
    auto owner = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    return owner;
}

void Group::removeChildren() {
    while (!children_.empty()) {
        children_.back()->removeSelf();
    }
}

// Kept children move down over the gaps in their old order, while the picked ones wait in
// `removed`. They reach the stage only after the erase, when the list is whole again; with no
// stage, their references simply go at the end.
void Group::removeChildrenIf(const std::function<bool(const DisplayObject&)>& removes) {
    std::vector<Ref<DisplayObject>> removed;
    auto kept = children_.begin();
    for (auto& child : children_) {
        if (!removes(*child)) {
            *kept++ = std::move(child);
            continue;
        }
        child->parent_ = nullptr;
        removed.push_back(std::move(child));
    }
    children_.erase(kept, children_.end());
    auto* stage = findModule<Stage>();
    for (auto& child : removed) {
        if (stage) stage->releaseLater(std::move(child));
    }
}

void Group::dropChildren() {
    // The list is emptied and every `parent_` cleared before the first reference goes, so a
    // child's destructor cannot reach this group through either.
    auto dropped = std::exchange(children_, {});
    for (const auto& child : dropped) {
        child->parent_ = nullptr;
    }
    while (!dropped.empty()) {
        dropped.pop_back();
    }
}

std::optional<int> Group::indexOf(const DisplayObject& child) const {
    // From the top, where a new object is.
    for (int index = numChildren() - 1; index >= 0; --index) {
        if (children_[index].get() == &child) return index;
    }
    return std::nullopt;
}

void Group::setFillColor(const Color& color) {
    DisplayObject::setFillColor(color);
    for (const auto& child : children_) {
        child->setFillColor(color);
    }
}

std::optional<Bounds> Group::localBounds() const {
    std::optional<Bounds> all;
    for (const auto& child : children_) {
        include(all, child->boundsInParent());
    }
    return all;
}

std::optional<Bounds> Group::boundsUnder(const Transform& toTarget) const {
    if (toTarget.upright() || clipBox() || children_.empty()) {
        return DisplayObject::boundsUnder(toTarget);
    }
    // Turning the box round the children would make it larger than it need be.
    std::optional<Bounds> all;
    // The product applies `toParent` first, then `toTarget`.
    for (const auto& child : children_) {
        include(all, child->boundsUnder(toTarget * child->toParent()));
    }
    return all;
}

void Group::draw(Canvas& canvas) const {
    for (const auto& child : children_) {
        canvas.child(*child);
    }
}

}  // namespace engine
