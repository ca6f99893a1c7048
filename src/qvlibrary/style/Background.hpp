#pragma once

#include "qvlibrary/style/Style.hpp"
#include "qvlibrary/style/TiledImage.hpp"

namespace qv {

/// Tiles, else one image, else a rectangle of a colour.
struct BackgroundStyle {
    static constexpr std::string_view kCategory = "background";

    std::optional<ImageStyle> image;
    std::optional<Tiling> tiled;
    bool constrainScale = false;  ///< The image, or each tile, keeps its own size.
    std::optional<Color> color;
    std::optional<double> width;  ///< Of the tiles or the colour.
    std::optional<double> height;
};

struct BackgroundParams {
    Style<BackgroundStyle> style = 1;
    std::optional<double> width;  ///< The style's when absent.
    std::optional<double> height;
    StyleSheetSource styleSheet;
};

inline namespace QVStyle {

/// Left for the caller to place. Null when the style gives neither a picture nor a sized colour.
Ref<DisplayObject> newBackground(const BackgroundParams& params = {});

}  // namespace QVStyle
}  // namespace qv
