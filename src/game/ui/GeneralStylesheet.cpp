/*
 * Builds the shared styles that are functions instead of constants: the full-screen dimming and
 * the popup frame, whose border is put together from eight pieces of tilesSheet. The edge pieces
 * are tiled and held back at both ends to leave room for the corners.
 */
#include "game/ui/GeneralStylesheet.hpp"

#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace game::GeneralStylesheet {
namespace {

// The box's inset and the edges' insets both use this, which keeps them in step.
constexpr double kCorner = 32;

BorderPiece corner(const char* frame) {
    return {.image = tilesSheet.frame(frame)};
}

// On a box 300 wide, the tiled part covers 300 - 2 * 32 = 236.
BorderPiece horizontalEdge(const char* frame) {
    return {.image = tilesSheet.frame(frame),
            .fit = BorderPiece::Fit::tiled,
            .insetLeft = kCorner,
            .insetRight = kCorner};
}

BorderPiece verticalEdge(const char* frame) {
    return {.image = tilesSheet.frame(frame),
            .fit = BorderPiece::Fit::tiled,
            .insetTop = kCorner,
            .insetBottom = kCorner};
}

}  // namespace

BackgroundStyle background::DarkOverlay() {
    // The screen's size is read at each call, not once at startup.
    return {.color = Colors::BlackTransparent, .width = screenWidth(), .height = screenHeight()};
}

BoxStyle box::Default() {
    return {.color = Colors::Box,
            .inset = {kCorner, kCorner, kCorner, kCorner},
            .border = BorderStyle{.topBorder = horizontalEdge("box_border_top"),
                                  .bottomBorder = horizontalEdge("box_border_bottom"),
                                  .leftBorder = verticalEdge("box_border_left"),
                                  .rightBorder = verticalEdge("box_border_right"),
                                  .topLeftCorner = corner("box_corner_topleft"),
                                  .topRightCorner = corner("box_corner_topright"),
                                  .bottomRightCorner = corner("box_corner_botright"),
                                  .bottomLeftCorner = corner("box_corner_botleft")}};
}

}  // namespace game::GeneralStylesheet
