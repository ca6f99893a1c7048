/*
 * Chooses one kind of background in a fixed order, tiles, image, then colour, with sizes from the
 * parameters taking precedence over the style's.
 */
#include "qvlibrary/style/Background.hpp"

#include "qvlibrary/style/Images.hpp"

namespace qv {

Ref<DisplayObject> QVStyle::newBackground(const BackgroundParams& params) {
    const auto style = getStyle(params.style, params.styleSheet, "newBackground");
    const auto width = params.width ? params.width : style->width;
    const auto height = params.height ? params.height : style->height;

    if (style->tiled) {
        Tiling tiling = *style->tiled;
        // Either flag is enough to constrain the tiles. The change is made on a copy, so the style
        // itself stays as it was.
        tiling.constrainScale |= style->constrainScale;
        return newTiledImage({.image = style->image.value_or(ImageStyle{}),
                              .width = width.value_or(0),
                              .height = height.value_or(0),
                              .tiling = tiling});
    }
    if (style->image) {
        // A single image ignores the width and height worked out above.
        return style->constrainScale ? newImage(*style->image) : newBackgroundImage(*style->image);
    }
    // A colour needs both sizes: a width of 100 without a height gives null.
    if (!style->color || !width || !height) return nullptr;
    auto rect = make<Rect>(0, 0, *width, *height);
    rect->setFillColor(*style->color);
    return rect;
}

}  // namespace qv
