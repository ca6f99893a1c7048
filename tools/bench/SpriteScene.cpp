/*
 * Works out the scene's pictures and positions from formulas alone, with no state kept between
 * calls, so that both ways of drawing get the same scene.
 */
#include "bench/SpriteScene.hpp"

namespace bench::scene {

using namespace engine;

namespace {

/// `shade` gives a pixel's red, green, blue and alpha from its place, all from 0 to 1.
Pixels painted(PixelSize size, const auto& shade) {
    Pixels pixels(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const Color color = shade(Vec2{(x + 0.5) / size.width, (y + 0.5) / size.height});
            std::ranges::transform(std::array{color.r, color.g, color.b, color.a}, pixels.at(x, y),
                                   [](double level) { return std::lround(level * 255); });
        }
    }
    return pixels;
}

}  // namespace

Pixels background() {
    return painted(kScreen, [](Vec2 at) { return Color{at.x, 0.7, at.y}; });
}

Pixels sprite() {
    return painted({kSpriteSide, kSpriteSide}, [](Vec2 at) {
        // Alpha climbs from 0 at the rim to 1 a tenth of the width inside it, 6.4 of 64 pixels;
        // the corners come out negative and are clamped to 0.
        const double fromRim = 0.5 - (at - Vec2{0.5, 0.5}).length();
        return Color{1, at.y, 0.2, std::clamp(fromRim * 10, 0.0, 1.0)};
    });
}

Vec2 placeOf(int sprite, int frame) {
    const auto along = [](double travelled, int side) {
        // The wrap keeps the whole sprite on the screen: on 640 pixels, sprite 5 in frame 0 has
        // 686.5 mod 576 = 110.5, so its x is 142.5.
        return kSpriteSide / 2.0 + std::fmod(travelled, side - kSpriteSide);
    };
    return {along(sprite * 137.3 + frame * 1.1, kScreen.width),
            along(sprite * 89.7 + frame * 0.7, kScreen.height)};
}

}  // namespace bench::scene
