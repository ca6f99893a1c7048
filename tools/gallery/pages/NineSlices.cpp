/*
 * Shows a button made of nine pictures at sizes that stretch it, and at sizes that leave no room
 * for its middle. slice names the frames of a piece, stretchable gathers the pieces into a style,
 * and showPair makes two buttons with it.
 */
#include "gallery/Controls.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace gallery {
namespace {

// For "top" gives slice_top_notpressed and slice_top_pressed, so the sheet needs both frames for
// each piece.
PerLook<std::string> slice(const std::string& piece) {
    return {"slice_" + piece + "_notpressed", "slice_" + piece + "_pressed"};
}

/// Nine pieces of 12 by 12: the corners keep their size, the edges and the middle stretch.
ButtonStyle stretchable() {
    // The pieces are listed row by row from the top left, and a piece out of this order would be
    // drawn in the wrong place.
    return {.sheet = kControlsSheet,
            .font = "trimtide",
            .fontSize = 16,
            .labelColor = Color{},
            .labelYOffset = -1,
            .nineSlice = {slice("top_left"), slice("top"), slice("top_right"), slice("left"),
                          slice("middle"), slice("right"), slice("bottom_left"), slice("bottom"),
                          slice("bottom_right")}};
}

/// The button twice, at rest and pressed, side by side around `x`.
void showPair(Page& page, Size size, const std::string& label, double x, double y) {
    // Leaves 20 between the two buttons: a width of 120 around x 160 puts their centres at 90 and
    // 230.
    const double gap = size.width / 2 + 10;
    for (const double side : {-1.0, 1.0}) {
        const double centre = x + side * gap;
        const auto button = page.put(newButton({.style = stretchable(),
                                                .label = label,
                                                .width = size.width,
                                                .height = size.height}),
                                     centre, y);
        // Presses the right button with a touch at its own centre. No event follows to end the
        // touch, so the button stays pressed.
        if (side > 0) button->dispatch(TouchEvent{.x = centre, .y = y});
    }
}

}  // namespace

void showNineSlices(Page& page) {
    page.caption("One picture in nine pieces, at rest and pressed", 160, 20);
    showPair(page, {120, 40}, "Stretched", 160, 70);
    showPair(page, {60, 60}, "Tall", 160, 150);
    showPair(page, {130, 30}, "Low", 160, 220);

    page.caption("No middle: as wide, or as high, as two corners", 160, 270);
    // With corners of 12, a side of 24 leaves nothing between them. The last pair has this both
    // ways, so only its corners remain.
    showPair(page, {24, 60}, "", 160, 320);
    showPair(page, {80, 24}, "", 160, 385);
    showPair(page, {24, 24}, "", 160, 435);
}

}  // namespace gallery
