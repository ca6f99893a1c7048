/*
 * Lays copies of an image or a sprite end to end in a line, a column or a block. The constructor
 * picks the shape from the sizes and tile counts, and `lay` does the work for each: it asks a
 * callback for pieces until the length and the least count are both reached, then fits the strip
 * to the length. A block is a column whose pieces are whole lines. Tiles are also gathered in
 * `images_`, through which `TiledSprite` drives its animations together.
 */
#include "qvlibrary/style/TiledImage.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/style/Images.hpp"

namespace qv {
namespace {

/// The size in the parent, which a turned tile does not have in its own coordinates.
Size roomOf(const DisplayObject& object) {
    // An object without bounds counts as 0 by 0, so that only the tile offset moves the next piece
    // on.
    return object.boundsInParent().value_or(Bounds{}).size();
}

/// Flips the object as it is seen, however it is turned.
void mirror(DisplayObject& object, double x, double y) {
    object.scaleBy(x, y);
    // A reflection reverses the sense of a turn: a tile turned by 30 degrees must stand at -30 to
    // look like its mirror image.
    object.setRotation(-object.rotation());
}

ImageStyle spriteTile(const TiledSprite::Params& params) {
    // Runs once for each tile and makes a new sprite each time, from its own copy of the
    // parameters.
    return {.builder = [params] {
        auto sprite = make<Sprite>(params.sheet.load(), params.sequenceData);
        if (!params.sequenceName.empty()) sprite->setSequence(params.sequenceName);
        return sprite;
    }};
}

// The cast is unchecked, so the tile must be a sprite, as those from `spriteTile` are.
Sprite& asSprite(const Ref<DisplayObject>& tile) {
    return static_cast<Sprite&>(*tile);
}

}  // namespace

TiledImage::TiledImage(const Params& params) {
    setAnchorChildren(true);
    const bool across = params.width > 0 || params.tiling.horizontalTiles > 0;
    const bool down = params.height > 0 || params.tiling.verticalTiles > 0;
    if (across && down) {
        addNewBlock(params);
    } else if (across) {
        addNewHorizontalLine(params);
    } else {
        // Also taken when no size or count is above 0; the loop in `lay` then makes no tile and
        // the strip stays empty.
        addNewVerticalLine(params);
    }
}

Ref<DisplayObject> TiledImage::addTile(const ImageStyle& image, std::string_view operation) {
    const auto complaint = fmt::format("ERROR : Style : {} - invalid tile image", operation);
    return images_.emplace_back(requirePicture(complaint, [&] { return newImage(image); }));
}

Ref<Group> TiledImage::lay(const Params& params, Axis axis, std::string_view operation,
                           std::string_view piece,
                           const std::function<Ref<DisplayObject>()>& nextPiece) {
    const Tiling& tiling = params.tiling;
    const bool across = axis == Axis::across;
    const double total = across ? params.width : params.height;
    const int least = across ? tiling.horizontalTiles : tiling.verticalTiles;
    const double offset = across ? tiling.tileOffsetX : tiling.tileOffsetY;
    const bool mirrored = across ? tiling.mirrorHorizontally : tiling.mirrorVertically;

    auto strip = add<Group>();
    double covered = 0;
    // For a total of 100, tiles 40 wide and an offset of 5, `covered` goes 45, 90, 135, so three
    // tiles are laid. They span 130, as the last offset is empty space, and are then shrunk to
    // 100.
    for (int count = 0; covered < total || count < least; ++count) {
        const auto next = strip->put(nextPiece(), across ? covered : 0, across ? 0 : covered);
        if (mirrored && count % 2 == 1) mirror(*next, across ? -1 : 1, across ? 1 : -1);
        // Measured only after `put`, because the size is taken in the strip's coordinates.
        const Size room = roomOf(*next);
        const double advance = (across ? room.width : room.height) + offset;
        // Without an advance above 0, `covered` would never reach a positive total and the loop
        // would not end.
        ensure(advance > 0, "ERROR: Style : {} - tileOffset{} + {} {} is negative", operation,
               across ? "X" : "Y", piece, across ? "width" : "height");
        covered += advance;
    }
    // With only a tile count there is no total to fit, and the strip keeps its natural size.
    if (!tiling.constrainScale && total > 0) {
        across ? strip->setWidth(total) : strip->setHeight(total);
    }
    return strip;
}

Ref<Group> TiledImage::addNewHorizontalLine(const Params& params) {
    constexpr std::string_view kOperation = "addNewHorizontalLine";
    return lay(params, Axis::across, kOperation, "tile",
               [&] { return addTile(params.image, kOperation); });
}

Ref<Group> TiledImage::addNewVerticalLine(const Params& params) {
    constexpr std::string_view kOperation = "addNewVerticalLine";
    return lay(params, Axis::down, kOperation, "tile",
               [&] { return addTile(params.image, kOperation); });
}

Ref<Group> TiledImage::addNewBlock(const Params& params) {
    // Each line is laid and fitted to the width before the column measures its height. Vertical
    // mirroring flips every second line as a whole, horizontal mirroring the tiles within each
    // line.
    return lay(params, Axis::down, "addNewBlock", "line",
               [&] { return addNewHorizontalLine(params); });
}

// No tile counts are passed on, so without a width or a height there are no tiles.
TiledSprite::TiledSprite(const Params& params)
    : TiledImage(
          {.image = spriteTile(params),
           .width = params.width,
           .height = params.height,
           .tiling = {.tileOffsetX = params.tileOffsetX, .tileOffsetY = params.tileOffsetY}}) {}

void TiledSprite::play() {
    for (const auto& tile : images()) {
        asSprite(tile).play();
    }
}

void TiledSprite::pause() {
    for (const auto& tile : images()) {
        asSprite(tile).pause();
    }
}

void TiledSprite::setSequence(std::string_view name) {
    for (const auto& tile : images()) {
        asSprite(tile).setSequence(name);
    }
}

Ref<TiledImage> QVStyle::newTiledImage(const TiledImage::Params& params) {
    return make<TiledImage>(params);
}

Ref<TiledSprite> QVStyle::newTiledSprite(const TiledSprite::Params& params) {
    return make<TiledSprite>(params);
}

}  // namespace qv
