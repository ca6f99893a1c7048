/*
 * Sets the default look of the rating popup: a box drawn as a strip of tiles along its top edge,
 * and three buttons that take their images and colours from the star vote's sheet, converted from
 * `ButtonStyle` to `ButtonOldStyle`.
 */
#include "qvlibrary/services/feedback/QVContentRatingStylesheet.hpp"

#include "qvlibrary/services/feedback/QVContentFeedbackStylesheet.hpp"

namespace qv {
namespace {

constexpr double kEndWidth = 44;
constexpr double kSmallFontSize = 10;

BoxStyle stripOfTiles() {
    const SpriteSheet tiles{"qvlibrary/QVAssets/QVContentRating/QVContentRatingTiles-sheet.png"};
    const ImageStyle end = tiles.frame("box_quivosimple_left");
    // The insets keep the tiled middle clear of the two ends: in the default box, 320 wide, it
    // covers 320 - 2 * 44 = 232.
    const BorderPiece middle{.image = tiles.frame("box_quivosimple_center"),
                             .fit = BorderPiece::Fit::tiled,
                             .insetLeft = kEndWidth,
                             .insetRight = kEndWidth};
    return {.color = Color::grey(0, 0),
            .inset = {kEndWidth, kEndWidth, kEndWidth, kEndWidth},
            .border = BorderStyle{.topBorder = middle,
                                  .topLeftCorner = BorderPiece{.image = end},
                                  .topRightCorner = BorderPiece{.image = end, .xScale = -1}}};
}

// The given style must have both a font size and label colours, since `value()` is called on each.
ButtonOldStyle twoImageStyle(const ButtonStyle& button, double pressedLabelYOffset) {
    return {.sheet = button.sheet,
            .defaultImage = button.defaultImage,
            .overImage = button.overImage,
            .fontSize = button.fontSize.value(),
            .labelColor = {button.labelColor.value().normal, button.labelColor.value().over},
            .pressedLabelYOffset = pressedLabelYOffset};
}

}  // namespace

QVContentRatingStylesheet::QVContentRatingStylesheet() : box(stripOfTiles()) {
    const QVContentFeedbackStylesheet feedback;
    rateButton.style = twoImageStyle(feedback.confirmEnabled, feedback.pressedLabelYOffset);
    rateLaterButton.style = twoImageStyle(feedback.later, feedback.pressedLabelYOffset);
    rateLaterButton.style.fontSize = kSmallFontSize;
    // Copied after the font size is set, so the cancel button has the small text too.
    rateCancelButton = rateLaterButton;
}

}  // namespace qv
