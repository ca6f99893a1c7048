/*
 * Cuts pictures out of a fresh screenshot: a box in content units is converted to pixels, its
 * overlap with the screen is copied row by row, and the result can be saved as a PNG and becomes
 * the fill of a rectangle.
 */
#include "engine/render/ScreenCapture.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/Construction.hpp"
#include "engine/display/Screen.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Texture.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/time/Calendar.hpp"
#include "engine/time/Clocks.hpp"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;

int whole(double pixels) {
    return static_cast<int>(std::lround(pixels));
}

}  // namespace

Bounds toPixelBox(const Bounds& box) {
    const auto& screen = require<Screen>();
    const Vec2 from = screen.contentToPixel({box.xMin, box.yMin});
    const Vec2 to = screen.contentToPixel({box.xMax, box.yMax});
    return {from.x, from.y, to.x, to.y};
}

Pixels capturePixels(const std::optional<Bounds>& pixelBox) {
    Pixels screen = require<Renderer>().screenshot();
    if (!pixelBox) return screen;

    // A box thinner than half a pixel still yields one pixel, so the result is never empty.
    Pixels part({std::max(1, whole(pixelBox->width())), std::max(1, whole(pixelBox->height()))});
    const int left = whole(pixelBox->xMin);
    const int top = whole(pixelBox->yMin);
    const int right = std::min(left + part.size.width, screen.size.width);
    const int bottom = std::min(top + part.size.height, screen.size.height);
    // With left = -10 and a width of 50, right is 40 on a wide enough screen: columns 0 to 39 go
    // to columns 10 to 49 of the part. The loop's check of firstX keeps the count from turning
    // negative when the box misses the screen.
    const int firstX = std::max(left, 0);
    for (int y = std::max(top, 0); y < bottom && firstX < right; ++y) {
        std::copy_n(screen.at(firstX, y), (right - firstX) * kBytesPerPixel,
                    part.at(firstX - left, y - top));
    }
    return part;
}

Ref<DisplayObject> captureBounds(const Bounds& box, bool saveToAlbum) {
    const Pixels pixels = capturePixels(toPixelBox(box));
    if (saveToAlbum) {
        require<Files>().write(formatDate("Capture %Y-%m-%d %H.%M.%S.png", epochSeconds()),
                               Directory::documents, encodePng(pixels));
    }
    // Sized in content units, though its fill holds device pixels.
    auto picture = make<Rect>(0, 0, box.width(), box.height());
    // The texture may read its pixels again, so each read is a copy.
    picture->setFill(  // NOLINTNEXTLINE(performance-no-automatic-move)
        ImageFill{std::make_shared<Texture>(pixels.size, [pixels] { return pixels; })});
    return picture;
}

}  // namespace engine
