/*
 * Walks a display tree from a given object down, parents before children, and lists what shows
 * inside the screen. The window narrows at each clip box and mask; it is passed by value, so
 * siblings do not see each other's clipping.
 */
#include "engine/display/Description.hpp"

#include "engine/display/Group.hpp"
#include "engine/display/Screen.hpp"

namespace engine {
namespace {

void collect(const DisplayObject& object, const Transform& toContent, Bounds window,
             std::vector<Description>& seen) {
    // A transform without an inverse, as from a scale of 0, flattens the object to nothing, so its
    // whole subtree is skipped.
    if (!object.visible() || object.alpha() == 0 || !toContent.inverse()) return;
    if (const auto clip = object.clipBox()) window = window.intersected(toContent.apply(*clip));
    if (const Mask* mask = object.mask()) {
        window = window.intersected((toContent * mask->placement()).apply(kWholeTexture));
    }
    if (window.empty()) return;

    for (Description& description : object.describe()) {
        description.bounds = toContent.apply(description.bounds);
        if (description.bounds.overlaps(window)) seen.push_back(std::move(description));
    }
    if (const Group* group = object.asGroup()) {
        for (const auto& child : group->children()) {
            collect(*child, toContent * child->toParent(), window, seen);
        }
    }
}

}  // namespace

std::string_view nameOf(Description::Kind kind) {
    // Must keep the order of Kind: text has the value 2 and takes the third name.
    constexpr std::array<std::string_view, 4> kNames{"frame", "file", "text", "shape"};
    return kNames.at(static_cast<std::size_t>(kind));
}

std::vector<Description> describeVisible(const DisplayObject& root) {
    std::vector<Description> seen;
    // Ancestors of the root count for its place, but their visibility, alpha and clipping do not.
    collect(root, root.toContent(), require<Screen>().visibleBounds(), seen);
    return seen;
}

}  // namespace engine
