/*
 * Builds a scrolling scene from four repeating grids, using lazily built circles for hills and
 * sheet frames for coins and stars. The two helpers turn image lists into layers, and showParallax
 * gathers the layers into one style. The widget is put on the page first and started afterwards.
 */
#include "engine/display/Shapes.hpp"
#include "gallery/Page.hpp"
#include "qvlibrary/widgets/scenery/QVParallax.hpp"

namespace gallery {
namespace {

GridImage hill(double radius, std::uint32_t color) {
    // The builder copies radius and color, because it can run after this function has returned and
    // references to its parameters would then dangle.
    return {ImageStyle{.builder = [=] {
        auto circle = make<Circle>(0, 0, radius);
        circle->setFillColor(Color::hex(color));
        return circle;
    }}};
}

/// One row of cells that repeats sideways.
ParallaxLayer band(std::vector<GridImage> images, double cellWidth, double y, double factor) {
    // The extra braces make the whole image list the single row of the grid; only the first loop
    // flag is set, so the row repeats sideways but not vertically.
    return {.grid = {.images = {std::move(images)},
                     .width = cellWidth,
                     .height = 60,
                     .offsetLeft = 1,
                     .offsetRight = 1,
                     .exitOffsetLeft = 2,
                     .exitOffsetRight = 2,
                     .loops = {true, false}},
            .layerYOffset = y,
            .velocityFactor = factor};
}

}  // namespace

void showParallax(Page& page) {
    const GridImage coin{kGeneralSheet.frame("icon_coin")};
    const GridImage star{.image = kGeneralSheet.frame("icon_star"),
                         .offsetX = -20,
                         .offsetY = -20,
                         .offsetXVariation = 40,
                         .offsetYVariation = 40};
    // Two rows of two cells with stars on the diagonal give a checkerboard, and the empty braces
    // leave a cell blank.
    const ParallaxLayer sky{.grid = {.images = {{star, {}}, {{}, star}},
                                     .width = 80,
                                     .height = 80,
                                     .exitOffsetLeft = 1,
                                     .exitOffsetRight = 1,
                                     .exitOffsetTop = 1,
                                     .exitOffsetBottom = 1},
                            .velocityFactor = 0.1};
    // The velocity factors fall from 1 for the coins to 0.1 for the stars, which gives the depth.
    // In the first hill band a circle of radius 110 is 220 wide in a cell of 120, so neighbours
    // overlap into one ridge.
    const ParallaxStyle style{
        .layers = {band({coin, coin, coin, {}}, 44, 400, 1),
                   band({hill(110, 0x38C25C), hill(90, 0x2FAE50)}, 120, 450, 0.6),
                   band({hill(170, 0x14A89C), hill(140, 0x14C2B4)}, 170, 390, 0.3), sky},
        .velocity = 2};
    page.put(newParallax({.style = style}))->start();
    page.caption("four grids, each at its own speed", 160, 466);
    page.settleTime = 3s;
}

}  // namespace gallery
