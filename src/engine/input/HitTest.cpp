/*
 * Walks the display tree depth first, front children before back ones, and builds the list of
 * objects under a point. The point is carried down by inverting each object's transform, so clip,
 * mask and cover tests run in local coordinates.
 */
#include "engine/input/HitTest.hpp"

#include <ranges>

#include "engine/display/Stage.hpp"

namespace engine {
namespace {

void addWithParents(DisplayObject& hit, Route& route) {
    for (DisplayObject* object = &hit; object->parent(); object = object->parent()) {
        auto owner = object->ref();
        // An object in the route already has its parents there, so the climb can stop: with B in
        // front of A in group G, the route becomes B, G, A.
        if (std::ranges::count(route, owner) > 0) return;
        route.push_back(std::move(owner));
    }
}

void collect(DisplayObject& object, Vec2 pointInParent, Route& route) {
    const bool hidden = !object.visible() || object.alpha() == 0;
    if (hidden && !object.hitTestable()) return;
    // Without an inverse there is no local point, so the whole subtree is skipped.
    const auto toLocal = object.toParent().inverse();
    if (!toLocal) return;
    const Vec2 point = toLocal->apply(pointInParent);
    if (const auto clip = object.clipBox(); clip && !clip->contains(point)) return;
    if (object.mask() && !object.mask()->shows(point)) return;

    if (const Group* group = object.asGroup()) {
        for (const auto& child : std::views::reverse(group->children())) {
            collect(*child, point, route);
        }
    }
    if (object.covers(point)) addWithParents(object, route);
}

}  // namespace

Route routeAt(Vec2 contentPoint) {
    auto& stage = require<Stage>();
    Route route;
    for (Group* root : std::initializer_list<Group*>{&stage.overlay(), &stage}) {
        const std::size_t before = route.size();
        collect(*root, contentPoint, route);
        if (route.size() > before) route.push_back(root->ref());
    }
    return route;
}

Route routeFrom(DisplayObject& object) {
    Route route;
    for (DisplayObject* step = &object; step; step = step->parent()) {
        route.push_back(step->ref());
    }
    return route;
}

}  // namespace engine
