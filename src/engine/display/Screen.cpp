/*
 * Fits the content area whole into a screen of any size, and derives the margins and the picture
 * resolution from that one scale.
 */
#include "engine/display/Screen.hpp"

#include <stdexcept>

namespace engine {

void Screen::setPixelSize(PixelSize pixels) {
    if (pixels.width < 1 || pixels.height < 1) throw std::invalid_argument("the screen is empty");
    // The new size is stored before the event, so listeners already read it; an unchanged size
    // emits nothing.
    if (std::exchange(pixels_, pixels) != pixels) resize.emit();
}

double Screen::pixelsPerUnit() const {
    return std::min(pixels_.width / kContentSize.width, pixels_.height / kContentSize.height);
}

Bounds Screen::visibleBounds() const {
    const Vec2 corner = origin();
    return {corner.x, corner.y, kContentSize.width - corner.x, kContentSize.height - corner.y};
}

Vec2 Screen::origin() const {
    const double scale = pixelsPerUnit();
    // At 640 by 1136 pixels the scale is 2, which gives (0, -44). The cap at zero absorbs rounding
    // on the tight axis.
    return {std::min(0.0, (kContentSize.width - pixels_.width / scale) / 2),
            std::min(0.0, (kContentSize.height - pixels_.height / scale) / 2)};
}

const ImageVariant& Screen::imageVariant() const {
    // Searches from the densest down: a scale of 2 picks "-ipad". The entry from 0 matches any
    // scale, so the search finds one.
    return *std::find_if(kImageVariants.rbegin(), kImageVariants.rend(),
                         [&](const auto& variant) { return pixelsPerUnit() >= variant.fromScale; });
}

}  // namespace engine
