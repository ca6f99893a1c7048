#include "qvlibrary/style/TiledImage.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/style/Images.hpp"

namespace qv {
namespace {

/// The size in the parent, which a turned tile does not have in its own coordinates.
Size roomOf(const DisplayObject& object) {
    return object.boundsInParent().value_or(Bounds{}).size();
}

/// Flips the object as it is seen, however it is turned.
void mirror(DisplayObject& object, double x, double y) {
    object.scaleBy(x, y);
    object.setRotation(-object.rotation());
}

ImageStyle spriteTile(const TiledSprite::Params& params) {
    return {.builder = [params] {
        auto sprite = make<Sprite>(params.sheet.load(), params.sequenceData);
        if (!params.sequenceName.empty()) sprite->setSequence(params.sequenceName);
        return sprite;
    }};
}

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
        addNewVerticalLine(params);
    }
}

Ref<DisplayObject> TiledImage::addTile(const ImageStyle& image, std::string_view operation) {
    const auto complaint = fmt::format("ERROR : Style : {} - invalid tile image", operation);
    return images_.emplace_back(requirePicture(complaint, [&] { return newImage(image); }));
}

Ref<Group> TiledImage::addNewHorizontalLine(const Params& params) {
    const Tiling& tiling = params.tiling;
    auto line = add<Group>();
    double covered = 0;
    for (int count = 0; covered < params.width || count < tiling.horizontalTiles; ++count) {
        const auto tile = line->put(addTile(params.image, "addNewHorizontalLine"), covered, 0);
        if (tiling.mirrorHorizontally && count % 2 == 1) mirror(*tile, -1, 1);
        const double advance = roomOf(*tile).width + tiling.tileOffsetX;
        ensure(advance > 0,
               "ERROR: Style : addNewHorizontalLine - tileOffsetX + tile width is negative");
        covered += advance;
    }
    if (!tiling.constrainScale && params.width > 0) line->setWidth(params.width);
    return line;
}

Ref<Group> TiledImage::addNewVerticalLine(const Params& params) {
    const Tiling& tiling = params.tiling;
    auto column = add<Group>();
    double covered = 0;
    for (int count = 0; covered < params.height || count < tiling.verticalTiles; ++count) {
        const auto tile = column->put(addTile(params.image, "addNewVerticalLine"), 0, covered);
        if (tiling.mirrorVertically && count % 2 == 1) mirror(*tile, 1, -1);
        const double advance = roomOf(*tile).height + tiling.tileOffsetY;
        ensure(advance > 0,
               "ERROR: Style : addNewVerticalLine - tileOffsetY + tile height is negative");
        covered += advance;
    }
    if (!tiling.constrainScale && params.height > 0) column->setHeight(params.height);
    return column;
}

Ref<Group> TiledImage::addNewBlock(const Params& params) {
    const Tiling& tiling = params.tiling;
    auto block = add<Group>();
    double covered = 0;
    for (int count = 0; covered < params.height || count < tiling.verticalTiles; ++count) {
        const auto row = block->put(addNewHorizontalLine(params), 0, covered);
        if (tiling.mirrorVertically && count % 2 == 1) mirror(*row, 1, -1);
        const double advance = row->height() + tiling.tileOffsetY;
        ensure(advance > 0, "ERROR: Style : addNewBlock - tileOffsetY + line height is negative");
        covered += advance;
    }
    if (!tiling.constrainScale && params.height > 0) block->setHeight(params.height);
    return block;
}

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
