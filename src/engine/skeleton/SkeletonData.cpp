/*
 * Finds the parts of a skeleton by name or key. A missing name throws through `indexOf`, while a
 * key missing from a skin is an ordinary case and gives null.
 */
#include "engine/skeleton/SkeletonData.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace engine {
namespace {

// Walks the list and takes the first match if a name occurs twice; `kind` only words the error.
template <typename Item>
std::size_t indexOf(const std::vector<Item>& items, std::string_view name, std::string_view kind) {
    const auto found = std::ranges::find(items, name, &Item::name);
    if (found == items.end()) throw SkeletonError(fmt::format("{} not found: {}", kind, name));
    return static_cast<std::size_t>(found - items.begin());
}

}  // namespace

// `slot` must be a valid index, as it is not checked. The pointer leads into the skin's own map
// and lasts no longer than that entry.
const RegionAttachment* Skin::find(std::size_t slot, std::string_view key) const {
    const auto found = attachments[slot].find(key);
    return found == attachments[slot].end() ? nullptr : &found->second;
}

std::size_t SkeletonData::boneIndex(std::string_view name) const {
    return indexOf(bones, name, "Bone");
}

std::size_t SkeletonData::slotIndex(std::string_view name) const {
    return indexOf(slots, name, "Slot");
}

std::size_t SkeletonData::reachIndex(std::string_view name) const {
    return indexOf(reaches, name, "Reach");
}

const Skin& SkeletonData::skin(std::string_view name) const {
    return skins[indexOf(skins, name, "Skin")];
}

const Animation& SkeletonData::animation(std::string_view name) const {
    return animations[indexOf(animations, name, "Animation")];
}

}  // namespace engine
