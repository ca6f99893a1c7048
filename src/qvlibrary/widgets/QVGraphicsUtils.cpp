/*
 * Tints and blends display trees while treating a text as one object, although it is built as a
 * group.
 */
#include "qvlibrary/widgets/QVGraphicsUtils.hpp"

#include "engine/display/Text.hpp"
#include "qvlibrary/style/text/TextObject.hpp"

namespace qv::QVGraphicsUtils {
namespace {

bool isText(const DisplayObject& object) {
    return dynamic_cast<const TextObject*>(&object) || dynamic_cast<const Text*>(&object);
}

// Looks only below the object, not at the object itself, so callers test isText first. An object
// that is no group gives false.
bool holdsText(const DisplayObject& object) {
    const Group* group = object.asGroup();
    return group && std::ranges::any_of(group->children(), [](const auto& child) {
               return isText(*child) || holdsText(*child);
           });
}

}  // namespace

void setGroupFillColor(DisplayObject& object, const Color& color) {
    object.setFillColor(color);
}

void setGroupFillColorNoText(DisplayObject& object, const Color& color) {
    if (isText(object)) return;
    // A branch without texts takes the colour in a single call, which leaves a composite its own
    // way of applying it. Only a mixed branch is walked child by child, and holdsText has then
    // shown that it is a group.
    if (!holdsText(object)) return object.setFillColor(color);
    for (const auto& child : object.asGroup()->children()) {
        setGroupFillColorNoText(*child, color);
    }
}

void setGroupBlendMode(DisplayObject& object, BlendMode mode) {
    // A text is a group only in how it is made.
    const Group* group = object.asGroup();
    if (!group || isText(object)) return object.setBlendMode(mode);
    for (const auto& child : group->children()) {
        child->setBlendMode(mode);
    }
}

}  // namespace qv::QVGraphicsUtils
