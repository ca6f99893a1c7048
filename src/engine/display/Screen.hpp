#pragma once

#include <array>
#include <string_view>

#include "engine/base/Event.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/display/Pixels.hpp"

namespace engine {

/// One of the resolutions in which pictures are shipped.
struct ImageVariant {
    std::string_view suffix;
    double fromScale;  ///< The screen's pixels per unit from which it is used.
    double density;    ///< Its own pixels per unit.
};

inline constexpr std::array<ImageVariant, 3> kImageVariants{{
    {"", 0, 1},
    {"-ipad", 1.5, 2},
    {"-ipadhd", 4, 4},
}};

/// The device's screen, with the content area letterboxed in its middle.
class Screen {
public:
    static constexpr Size kContentSize{320, 480};
    static constexpr Vec2 kCenter{kContentSize.width / 2, kContentSize.height / 2};

    Screen() = default;
    explicit Screen(PixelSize pixels) { setPixelSize(pixels); }

    Event<> resize;

    PixelSize pixelSize() const { return pixels_; }
    void setPixelSize(PixelSize pixels);

    double pixelsPerUnit() const;

    /// Content units per pixel, the same on both axes.
    double contentScale() const { return 1 / pixelsPerUnit(); }

    /// The whole screen in content units: the content area and the margins round it.
    Bounds visibleBounds() const;

    /// The screen's top left corner; zero or negative.
    Vec2 origin() const;

    Vec2 pixelToContent(Vec2 pixel) const { return origin() + pixel / pixelsPerUnit(); }
    Vec2 contentToPixel(Vec2 point) const { return (point - origin()) * pixelsPerUnit(); }

    const ImageVariant& imageVariant() const;

private:
    PixelSize pixels_{640, 960};
};

}  // namespace engine
