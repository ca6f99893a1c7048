/*
 * Places a mask's texture over an object and tests points by going back through that placement to
 * a texture sample.
 */
#include "engine/display/Mask.hpp"

#include "engine/base/Runtime.hpp"
#include "engine/display/Textures.hpp"

namespace engine {

Transform Mask::placement() const {
    // Read from the right: texture coordinates go to a centred box, which is then placed.
    return Transform::placing({x, y}, rotation, {scaleX, scaleY}) *
           Transform::between(kWholeTexture, centeredBox(texture->contentSize()));
}

bool Mask::shows(Vec2 localPoint) const {
    const auto toTexture = placement().inverse();
    // A placement without an inverse shows nothing.
    if (!toTexture) return false;
    const Vec2 uv = toTexture->apply(localPoint);
    if (!kWholeTexture.contains(uv)) return false;
    const Color color = texture->sample(uv);
    // Red alone stands for brightness, and zero alpha hides even white.
    return color.r * color.a > 0;
}

Mask loadMask(const std::string& file, Directory directory) {
    return {require<Textures>().openExact(file, directory)};
}

Mask loadScaledMask(const std::string& file, Directory directory) {
    return {require<Textures>().open(file, directory)};
}

}  // namespace engine
