/*
 * Shows boxes with the pieces that sit on them: titles, headers, values and page markers. The
 * large box is put first so that the others lie above it. Below it stand a box with scaled edges
 * and one that is shrunk as a whole, to show how borders behave at awkward sizes.
 */
#include "gallery/Page.hpp"
#include "qvlibrary/style/Box.hpp"
#include "qvlibrary/style/Header.hpp"
#include "qvlibrary/style/Holder.hpp"
#include "qvlibrary/style/PageMarker.hpp"

namespace gallery {
namespace {

// Builds the same border with either way of fitting its edges, so that tiled and scaled boxes
// differ in nothing else.
BoxStyle boxStyle(BorderPiece::Fit fit) {
    // The top and bottom edges carry their 32s in the first pair of numbers, the side edges in the
    // second. Both match the box's inset of 32, so a change to one calls for the others.
    const auto across = [&](const char* frame) {
        return BorderPiece{kTilesSheet.frame(frame), fit, 32, 32, 0, 0};
    };
    const auto down = [&](const char* frame) {
        return BorderPiece{kTilesSheet.frame(frame), fit, 0, 0, 32, 32};
    };
    const auto corner = [](const char* frame) { return BorderPiece{kTilesSheet.frame(frame)}; };
    return {.color = Color::bytes(27, 28, 40),
            .inset = {32, 32, 32, 32},
            .border = BorderStyle{.topBorder = across("box_border_top"),
                                  .bottomBorder = across("box_border_bottom"),
                                  .leftBorder = down("box_border_left"),
                                  .rightBorder = down("box_border_right"),
                                  .topLeftCorner = corner("box_corner_topleft"),
                                  .topRightCorner = corner("box_corner_topright"),
                                  .bottomRightCorner = corner("box_corner_botright"),
                                  .bottomLeftCorner = corner("box_corner_botleft")}};
}

// Stands above kTitle and kHeader because both read it while they are initialised.
const TextStyle kTitleText{"trimtide", 20};
const HolderStyle kTitle{
    .image = kGeneralSheet.frame("header_bg"), .text = kTitleText, .yOffset = 3};
const HolderStyle kStat{
    .image = kGeneralSheet.frame("holder_stats"), .text = TextStyle{"trimtide", 19}, .xOffset = 16};
const HeaderStyle kHeader{.image = kGeneralSheet.frame("header_blue"), .text = kTitleText};
const PageMarkerStyle kDots{.defaultImage = kGeneralSheet.frame("icon_coin"),
                            .overImage = kGeneralSheet.frame("icon_star")};

}  // namespace

void showBoxes(Page& page) {
    const BoxStyle tiled = boxStyle(BorderPiece::Fit::tiled);
    page.put(newBox({.style = tiled, .y = 150, .width = 300, .height = 230}));
    page.put(newHolder({kTitle, "Settings"}), 160, 40);
    page.put(newHeader({kHeader, "A header"}), 160, 110);
    page.put(newHolder({kStat, "+12"}), 105, 170);
    // Made without text and filled afterwards, which shows the number going in through setValue;
    // its neighbour gets its text at once.
    page.put(newHolder({kStat}), 215, 170)->setValue(250);
    page.put(newPageMarker({.style = kDots, .pageNumber = 4, .xOffset = 40}), 160, 225)
        ->setIndex(2);

    // The odd size and the fractional position are a harder case for the joins between edges and
    // corners than round numbers.
    page.put(newBox({.style = boxStyle(BorderPiece::Fit::scaled), .width = 137, .height = 161}),
             82.3, 370.2);
    page.caption("scaled edges", 82, 370);

    const auto popping = page.put(newBox({.style = tiled, .width = 170, .height = 190}), 238, 370);
    // Scales the finished box, border included, so 170 by 190 appears as about 131 by 146.
    popping->setScale(0.77);
    page.caption("shrunk", 238, 370);
}

}  // namespace gallery
