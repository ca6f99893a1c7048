/*
 * Builds a sample style sheet for the version 1 style module and shows the module's widgets drawn
 * with it. legacySheet gathers the entries by style type and takes its box border from
 * legacyFrame. showLegacyStyle makes the sheet the default and then creates the widgets, which
 * name an entry, as the plain button does, or leave the style out.
 */
#include "gallery/Samples.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/old/style/QVStyleV1.hpp"

namespace gallery {
namespace {

using old::QVStyleV1;

// Builds a border from the tiles sheet: the edges are tiled, while the corners are given as a
// frame alone.
BorderStyle legacyFrame() {
    // Each of the two numbers fills two neighbouring fields of the piece, so the top and bottom
    // edges get 32, 32, 0, 0 and the left and right ones 0, 0, 32, 32.
    const auto edge = [](const char* frame, double across, double down) {
        return BorderPiece{
            kTilesSheet.frame(frame), BorderPiece::Fit::tiled, across, across, down, down};
    };
    return {.topBorder = edge("box_border_top", 32, 0),
            .bottomBorder = edge("box_border_bottom", 32, 0),
            .leftBorder = edge("box_border_left", 0, 32),
            .rightBorder = edge("box_border_right", 0, 32),
            .topLeftCorner = BorderPiece{kTilesSheet.frame("box_corner_topleft")},
            .topRightCorner = BorderPiece{kTilesSheet.frame("box_corner_topright")},
            .bottomRightCorner = BorderPiece{kTilesSheet.frame("box_corner_botright")},
            .bottomLeftCorner = BorderPiece{kTilesSheet.frame("box_corner_botleft")}};
}

StyleSheet legacySheet() {
    const std::string bar = "qvlibrary/QVAssets/QVLevelBar/";
    StyleSheet sheet;
    // The entry "dark" sets nothing but a colour; the title of the page names it as its shadow
    // style.
    sheet.add<TextStyle>({{1, {"trimtide", 18}}, {"dark", {.color = Color::grey(0)}}});
    sheet.add<GradientStyle>({{1, {sampleColor(1), sampleColor(4), Gradient::Direction::right}}});
    sheet.add<BorderStyle>({{"frame", legacyFrame()}});
    // The border is given by name, which must match the key of the BorderStyle entry added above.
    // The inset of 32 on each side equals the number given to the border's edges.
    sheet.add<BoxStyle>(
        {{1, {.color = Color::hex(0x1B1C28), .inset = {32, 32, 32, 32}, .border = "frame"}}});
    sheet.add<HeaderStyle>({{1, {.image = kGeneralSheet.frame("header_bg"), .yOffset = 3}}});
    sheet.add<HolderStyle>({{1,
                             {.image = kGeneralSheet.frame("holder_stats"),
                              .xOffset = 38,
                              .referencePoint = ReferencePoint::centerRight}}});
    sheet.add<PageMarkerStyle>(
        {{1, {kGeneralSheet.frame("icon_coin"), kGeneralSheet.frame("icon_star")}}});
    // The background and the fill have the same size, 140 by 24, and the mask comes from the same
    // folder.
    sheet.add<LevelBarStyle>({{1,
                               {.background = {bar + "background.png", {}, 140, 24},
                                .fill = {bar + "fill.png", {}, 140, 24},
                                .mask = bar + "mask.png"}}});
    // Entry 1 takes its looks from two frames of the sheet. The entry "plain" names no frames, so
    // it spells out its size, colours, font and label position instead.
    sheet.add<old::ButtonStyleV1>({{1, {kGeneralSheet, "bt_yes_notpressed", "bt_yes_pressed"}},
                                   {"plain",
                                    {.width = 110,
                                     .height = 36,
                                     .defaultColor = sampleColor(2),
                                     .strokeColor = Color{},
                                     .font = "trimtide",
                                     .fontSize = 16,
                                     .labelColor = Color{},
                                     .xOffset = -45,
                                     .labelReferencePoint = ReferencePoint::centerLeft}}});
    sheet.add<TableViewStyle>({{1, {.orientation = LayoutAxis::horizontal, .xOffset = 10}}});
    // Borrows the level bar's mask for the scroll view.
    sheet.add<old::ScrollViewStyleV1>({{1, {.maskFile = bar + "mask.png"}}});
    return sheet;
}

}  // namespace

void showLegacyStyle(Page& page) {
    // The name picks the module and the template argument the type it is used as, so the two must
    // be changed together.
    const auto style = require<QVRequire>().load<QVStyleV1>("QVStyle-v1");
    // Comes before the first widget, because the widgets below refer to entries such as "dark" and
    // "plain" that this sheet defines.
    style->configureDefaultStyleSheet(legacySheet());

    // The title band lies along the top of the screen, whatever its shape.
    page.put(style->newGradient({.height = 32}))->translate(screenLeft(), screenTop());
    // The y offset of 16 is half of the band's height of 32, which centres the text in the band.
    page.put(style->newText({.label = "Style, version 1",
                             .x = screenLeft() + 10,
                             .y = screenTop() + 16,
                             .referencePoint = ReferencePoint::centerLeft,
                             .shadowStyle = "dark",
                             .shadowOffset = {{1, 2}}}));

    // Centred at y 165 with a height of 210, the box reaches from 60 to 270. It is put first, so
    // that the header, holders, buttons and page marker that share this area come after it.
    page.put(style->newBox({.y = 165, .width = 300, .height = 210}));
    page.put(style->newHeader({.style = 1, .label = "A header", .y = 66}));
    page.put(style->newHolder({.label = "7", .x = 100, .y = 125}));
    // This holder has no label among its parameters and gets a number through setValue once it
    // exists, unlike the one before it.
    page.put(style->newHolder({.x = 220, .y = 125}))->setValue(250);
    page.put(style->newButton({.x = 85, .y = 180}));
    page.put(style->newButton({.style = "plain", .label = "Left", .x = 205, .y = 180}));
    page.put(style->newPageMarker({.pageNumber = 4, .y = 230, .xOffset = 40}))->setIndex(2);

    // The argument is a percentage, so 60 asks for three fifths of the bar, not for a value
    // between 0 and 1.
    page.put(style->newLevelBar({.yOffset = 0, .minX = -136, .x = 205, .y = 300}))
        ->setPercentComplete(60);
    // Twenty cards of 70 with an offset of 10 come to about 1600, far wider than the page, so the
    // table is told which item to start on.
    page.put(style->newTableView(
        {.y = 365,
         .numItems = 20,
         .itemCallback =
             [](int number) {
                 return newCard(std::to_string(number), {70, 60}, sampleColor(number));
             },
         .initialFocus = 5}));

    const auto view =
        page.put(style->newScrollView({.top = 415, .left = 60, .width = 200, .height = 50}));
    // Children are placed from the view's top left corner: a card of 200 by 50 with its centre at
    // 100, 25 covers the view exactly, so the mask has its whole area to work on.
    view->put(newCard("masked", {200, 50}, sampleColor(3)), 100, 25);
    page.settleTime = 1000ms;
}

}  // namespace gallery
