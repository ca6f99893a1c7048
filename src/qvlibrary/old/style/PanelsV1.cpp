#include "qvlibrary/old/style/Adapting.hpp"
#include "qvlibrary/old/style/QVStyleV1.hpp"

namespace qv::old {
namespace {

ImageStyle markerImage(const ImageStyle& image) {
    return {.builder = [image] {
        return requirePicture("ERROR : QVStyle : newPageMarker - Cant find marker image",
                              requiredImage(image).builder);
    }};
}

}  // namespace

BorderStyle QVStyleV1::borderStyle(const Style<BorderStyle>& style,
                                   const StyleSheetSource& source) {
    BorderStyle border = resolve(style, source, "newBorder");
    for (auto* slot : {&border.topBorder, &border.bottomBorder, &border.leftBorder,
                       &border.rightBorder, &border.topLeftCorner, &border.topRightCorner,
                       &border.bottomRightCorner, &border.bottomLeftCorner}) {
        if (!*slot) continue;
        BorderPiece& piece = **slot;
        piece.image = requiredImage(piece.image);
        piece.tiling = unmirrored(piece.tiling);
        piece.xScale = piece.yScale = 1;
        if (piece.fit == BorderPiece::Fit::textured) piece.fit = BorderPiece::Fit::plain;
    }
    return border;
}

Ref<Group> QVStyleV1::newBorder(const BorderParams& params) {
    return qv::newBorder({borderStyle(params.style, params.styleSheet), params.x, params.y,
                          params.width, params.height});
}

Ref<Box> QVStyleV1::newBox(const Box::Params& params) {
    BoxStyle style = resolve(params.style, params.styleSheet, "newBox");
    if (style.background) style.background = backgroundStyle(style.background, {});
    if (style.border) style.border = borderStyle(style.border, {});
    return qv::newBox({style, params.x, params.y, params.width, params.height});
}

Ref<Header> QVStyleV1::newHeader(const Header::Params& params) {
    const HeaderStyle given = resolve(params.style, params.styleSheet, "newHeader");
    HeaderStyle style{.image = requiredImage(given.image),
                      .width = given.width,
                      .height = given.height,
                      .text = labelStyle(given.text, given.shadowText),
                      .xOffset = given.xOffset,
                      .yOffset = given.yOffset,
                      .shadowOffset = given.shadowOffset};
    if (given.tiled) style.tiled = unmirrored(*given.tiled);
    auto header =
        qv::newHeader({style, params.label, params.x, params.y, params.width, params.height});
    pinCenter(*header);
    return header;
}

Ref<Holder> QVStyleV1::newHolder(const Holder::Params& params) {
    const HolderStyle given = resolve(params.style, params.styleSheet, "newHolder");
    const HolderStyle style{.image = requiredImage(given.image),
                            .text = labelStyle(given.text, given.shadowText),
                            .xOffset = given.xOffset,
                            .yOffset = given.yOffset,
                            .referencePoint = given.referencePoint,
                            .textWidth = given.textWidth,
                            .textHeight = given.textHeight,
                            .shadowOffset = given.shadowOffset};
    auto holder = qv::newHolder({style, params.label, params.x, params.y});
    holder->setAnchorChildren(false);
    return holder;
}

Ref<PageMarker> QVStyleV1::newPageMarker(const PageMarker::Params& params) {
    const PageMarkerStyle given = resolve(params.style, params.styleSheet, "newPageMarker");
    PageMarker::Params current = params;
    current.style = PageMarkerStyle{markerImage(given.defaultImage), markerImage(given.overImage)};
    auto marker = qv::newPageMarker(current);
    pinCenter(*marker);
    return marker;
}

Ref<LevelBar> QVStyleV1::newLevelBar(const LevelBar::Params& params) {
    const LevelBarStyle given = resolve(params.style, params.styleSheet, "newLevelBar");
    LevelBar::Params current = params;
    current.style = LevelBarStyle{labelStyle(given.text), requiredImage(given.background),
                                  requiredImage(given.fill), given.mask};
    auto bar = qv::newLevelBar(current);

    bar->levelTextLabel()->setText("");
    pinCenter(*bar);
    bar->setLevelString(params.initialLevel);

    bar->fill()->setX(params.minX);
    bar->setPercentComplete(params.initialPercent);
    return bar;
}

}  // namespace qv::old
