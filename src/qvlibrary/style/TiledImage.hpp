#pragma once

#include <functional>

#include "engine/display/Group.hpp"
#include "engine/display/Sprite.hpp"
#include "qvlibrary/style/ImageStyle.hpp"

namespace qv {

/// How copies of a picture are laid side by side.
struct Tiling {
    int horizontalTiles = 0;  ///< The least number across.
    int verticalTiles = 0;
    double tileOffsetX = 0;  ///< Space after each tile; below 0 they overlap.
    double tileOffsetY = 0;
    bool constrainScale = false;      ///< Keeps the tiles' size, though they overshoot the total.
    bool mirrorHorizontally = false;  ///< Every second tile.
    bool mirrorVertically = false;
};

/// A line, a column or a block of tiles, centred on its position.
class TiledImage : public Group {
public:
    struct Params {
        ImageStyle image;
        double width = 0;  ///< Above 0: tiles are laid until they cover it, then fitted to it.
        double height = 0;
        Tiling tiling;
    };

    explicit TiledImage(const Params& params);

    /// Every tile, in the order of their making.
    const std::vector<Ref<DisplayObject>>& images() const { return images_; }

private:
    enum class Axis { across, down };

    /// A new strip of pieces end to end: the tiles of a line or a column, or the lines of a block.
    /// `operation` and `piece` name them in a complaint.
    Ref<Group> lay(const Params& params, Axis axis, std::string_view operation,
                   std::string_view piece, const std::function<Ref<DisplayObject>()>& nextPiece);
    Ref<DisplayObject> addTile(const ImageStyle& image, std::string_view operation);
    Ref<Group> addNewHorizontalLine(const Params& params);
    Ref<Group> addNewVerticalLine(const Params& params);
    Ref<Group> addNewBlock(const Params& params);

    std::vector<Ref<DisplayObject>> images_;
};

/// Tiles that all play the same animation.
class TiledSprite : public TiledImage {
public:
    struct Params {
        SpriteSheet sheet;
        std::vector<SpriteSequence> sequenceData;
        std::string sequenceName;  ///< The first sequence when empty.
        double width = 0;
        double height = 0;
        double tileOffsetX = 0;
        double tileOffsetY = 0;
    };

    explicit TiledSprite(const Params& params);

    void play();
    void pause();
    void setSequence(std::string_view name);
};

inline namespace QVStyle {

Ref<TiledImage> newTiledImage(const TiledImage::Params& params);
Ref<TiledSprite> newTiledSprite(const TiledSprite::Params& params);

}  // namespace QVStyle
}  // namespace qv
