/*
 * Draws the box that popups share, from a handful of tiles. The style's constructor fills in the
 * blue box and its header, and two functions then put the parts into a group. They are separate so
 * that a popup can add its own content between the box and the title, as the parental gate does
 * with its question and keys.
 */
#include "qvlibrary/contents/popup/TitledBox.hpp"

#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/Texts.hpp"
#include "qvlibrary/style/text/QVBitmapText.hpp"

namespace qv {
namespace {

constexpr double kTileSize = 32;
constexpr double kBoxTitleWidth = 300;

// A scale of -1 mirrors the tile, so one corner image serves all four corners and one side image
// serves both sides.
BorderPiece boxTile(std::string frame, double xScale = 1, double yScale = 1) {
    const SpriteSheet tiles{
        "qvlibrary/QVAssets/QVContentParentalGate/QVContentParentalGateTiles-sheet.png"};
    return {.image = tiles.frame(std::move(frame)), .xScale = xScale, .yScale = yScale};
}

// The insets leave room for a corner tile at each end. On a box 220 wide, the piece between them
// covers 220 - 2 * 32 = 156.
BorderPiece stretchedAcross(BorderPiece piece) {
    piece.fit = BorderPiece::Fit::scaled;
    piece.insetLeft = piece.insetRight = kTileSize;
    return piece;
}

// The same for the sides: a box 300 high leaves 300 - 2 * 32 = 236 between its corners.
BorderPiece stretchedDown(BorderPiece piece) {
    piece.fit = BorderPiece::Fit::scaled;
    piece.insetTop = piece.insetBottom = kTileSize;
    return piece;
}

BoxStyle blueBox() {
    return {.color = Color::bytes(13, 172, 248),
            .inset = {kTileSize, kTileSize, kTileSize, kTileSize},
            .border = BorderStyle{.topBorder = stretchedAcross(boxTile("box_quivo_top")),
                                  .bottomBorder = stretchedAcross(boxTile("box_quivo_top", 1, -1)),
                                  .leftBorder = stretchedDown(boxTile("box_quivo_left")),
                                  .rightBorder = stretchedDown(boxTile("box_quivo_left", -1)),
                                  .topLeftCorner = boxTile("box_quivo_topleft"),
                                  .topRightCorner = boxTile("box_quivo_topleft", -1),
                                  .bottomRightCorner = boxTile("box_quivo_topleft", -1, -1),
                                  .bottomLeftCorner = boxTile("box_quivo_topleft", 1, -1)}};
}

// Only the upper edge has pieces, so drawn at the size of the box it covers the top border and
// leaves the rest in view.
BorderStyle bigHeader() {
    return {.topBorder = stretchedAcross(boxTile("boxheaderbig_center")),
            .topLeftCorner = boxTile("boxheaderbig_left"),
            .topRightCorner = boxTile("boxheaderbig_left", -1)};
}

}  // namespace

TitledBoxStyle::TitledBoxStyle(Size dimensions, ImageStyle iconImage)
    : box(blueBox()), boxDimensions(dimensions), header(bigHeader()), icon(std::move(iconImage)) {
    // Making a style therefore needs the library's configuration and bitmap fonts to be available
    // already, also where it is a default member of a style sheet.
    require<QVBitmapText>().loadFont(kLibraryTitleFont, configQV().libAssetsFolder + "Fonts/");
}

// The order of insertion is the order of drawing: the header lies over the box's border, and the
// icon over both.
void addHeadedBox(Group& group, const TitledBoxStyle& style) {
    const auto [width, height] = style.boxDimensions;
    group.put(newBox({.style = style.box, .width = width, .height = height}), 0, 0);
    if (style.header) {
        group.put(newBorder({.style = *style.header, .width = width, .height = height}), 0, 0);
    }
    if (style.icon) group.put(newImage(*style.icon), style.iconPosition.x, style.iconPosition.y);
}

void addBoxTitle(Group& group, const TitledBoxStyle& style, std::string key) {
    if (style.titleHolder) {
        group.put(newImage(*style.titleHolder), style.titleHolderPosition.x,
                  style.titleHolderPosition.y);
    }
    // The key is looked up as a translation because of localize. The text may be wider than a
    // small box, since its width is fixed at 300.
    group.insert(newText({.style = style.title,
                          .label = std::move(key),
                          .x = style.titlePosition.x,
                          .y = style.titlePosition.y,
                          .width = kBoxTitleWidth,
                          .align = TextAlign::center,
                          .localize = true}));
}

}  // namespace qv
