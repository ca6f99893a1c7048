/*
 * Shows the ways to draw a picture, from one frame to a repeated one. The top row holds single
 * images, the middle one tiled images and sprites, and the bottom one a repeating texture beside a
 * gradient. Most pictures are frames of shared sheets, while icon.png is given as a file.
 */
#include "qvlibrary/style/Images.hpp"

#include "gallery/Page.hpp"
#include "qvlibrary/style/StateImage.hpp"
#include "qvlibrary/style/TiledImage.hpp"

namespace gallery {
namespace {

// Places five images in a row at x 40, 100, 160, 220 and 280, with one caption centred below them.
void showSingles(Page& page) {
    page.put(newImage(kGeneralSheet.frame("icon_star")), 40, 40);
    page.put(newImage({.name = "icon_star",
                       .sheet = kGeneralSheet,
                       .color = Color::hex(0xFF5E57),
                       .rotation = 20}),
             100, 40);
    page.put(newImage({.name = "icon.png", .width = 48, .height = 48}), 160, 40);
    double x = 220;
    for (const bool done : {false, true}) {
        // The exchange passes the present x and then moves it on by 60, so the first state lands
        // at 220 and the second at 280.
        page.put(newStateImage({.sheet = kGeneralSheet,
                                .states = {{false, "icon_cardio"}, {true, "icon_check"}},
                                .initialState = done}),
                 std::exchange(x, x + 60), 40);
    }
    page.caption("a frame, tinted and turned, a file, two states", 160, 76);
}

void showTiles(Page& page) {
    const ImageStyle bolt = kGeneralSheet.frame("icon_energy");
    page.put(newTiledImage({.image = kTilesSheet.frame("tile_rope1"), .width = 290}), 160, 110);
    // The column is described by a number of tiles and an offset, where the line above has a width
    // and the block below a full size.
    page.put(newTiledImage({.image = bolt, .tiling = {.verticalTiles = 4, .tileOffsetY = -8}}), 34,
             200);
    page.put(newTiledImage({.image = bolt,
                            .width = 130,
                            .height = 110,
                            .tiling = {.mirrorHorizontally = true, .mirrorVertically = true}}),
             135, 200);

    // The sequence wants frame indexes, which are looked up by name in the loaded sheet. The
    // sprites must draw from this same sheet for the indexes to mean the same frames.
    const auto sheet = kGeneralSheet.load();
    const SpriteSequence blink{.name = "blink",
                               .frames = {sheet->indexOf("icon_coin"), sheet->indexOf("icon_star")},
                               .time = 1s};
    page.put(newTiledSprite({.sheet = sheet, .sequenceData = {blink}, .width = 72, .height = 108}),
             262, 200)
        ->play();
    page.caption("a line, a column, a mirrored block, sprites", 160, 276);
}

}  // namespace

void showImages(Page& page) {
    showSingles(page);
    showTiles(page);
    page.put(newTiledTexturedImage({.image = {.name = "icon.png", .rotation = 15},
                                    .width = 140,
                                    .height = 140,
                                    .texturing = {.tileWidth = 40, .tileHeight = 40}}),
             85, 370);
    // Only the size is given, so everything else about the gradient is its default.
    page.put(newGradient({.width = 140, .height = 140}), 235, 370);
    page.caption("a repeating texture, the default gradient", 160, 456);
}

}  // namespace gallery
