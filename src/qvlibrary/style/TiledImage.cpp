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

Ref<Group> TiledImage::lay(const Run& run, const std::function<Ref<DisplayObject>()>& nextPiece) {
    auto strip = add<Group>();
    double covered = 0;
    for (int count = 0; covered < run.total || count < run.least; ++count) {
        const auto piece =
            strip->put(nextPiece(), run.across ? covered : 0, run.across ? 0 : covered);
        if (run.mirrored && count % 2 == 1)
            mirror(*piece, run.across ? -1 : 1, run.across ? 1 : -1);
        const Size room = roomOf(*piece);
        const double advance = (run.across ? room.width : room.height) + run.offset;
        ensure(advance > 0, "ERROR: Style : {} - tileOffset{} + {} {} is negative", run.operation,
               run.across ? "X" : "Y", run.piece, run.across ? "width" : "height");
        covered += advance;
    }
    if (!run.constrainScale && run.total > 0) {
        run.across ? strip->setWidth(run.total) : strip->setHeight(run.total);
    }
    return strip;
}

Ref<Group> TiledImage::addNewHorizontalLine(const Params& params) {
    const Tiling& tiling = params.tiling;
    constexpr std::string_view kOperation = "addNewHorizontalLine";
    return lay({.operation = kOperation,
                .piece = "tile",
                .total = params.width,
                .least = tiling.horizontalTiles,
                .offset = tiling.tileOffsetX,
                .mirrored = tiling.mirrorHorizontally,
                .constrainScale = tiling.constrainScale},
               [&] { return addTile(params.image, kOperation); });
}

Ref<Group> TiledImage::addNewVerticalLine(const Params& params) {
    const Tiling& tiling = params.tiling;
    constexpr std::string_view kOperation = "addNewVerticalLine";
    return lay({.operation = kOperation,
                .piece = "tile",
                .across = false,
                .total = params.height,
                .least = tiling.verticalTiles,
                .offset = tiling.tileOffsetY,
                .mirrored = tiling.mirrorVertically,
                .constrainScale = tiling.constrainScale},
               [&] { return addTile(params.image, kOperation); });
}

Ref<Group> TiledImage::addNewBlock(const Params& params) {
    const Tiling& tiling = params.tiling;
    return lay({.operation = "addNewBlock",
                .piece = "line",
                .across = false,
                .total = params.height,
                .least = tiling.verticalTiles,
                .offset = tiling.tileOffsetY,
                .mirrored = tiling.mirrorVertically,
                .constrainScale = tiling.constrainScale},
               [&] { return addNewHorizontalLine(params); });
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
