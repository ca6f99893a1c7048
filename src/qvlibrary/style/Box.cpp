/*
 * Builds a panel in two layers: the background, shrunk by the style's insets, and then the border
 * over it at the full size. Both are optional, and a background style takes precedence over the
 * plain colour.
 */
#include "qvlibrary/style/Box.hpp"

#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace qv {

Box::Box(const Params& params) {
    const auto style = getStyle(params.style, params.styleSheet, "newBox");
    const double width = params.width.value_or(screenWidth());
    const double height = params.height.value_or(screenHeight());
    const auto [left, top, right, bottom] = style->inset;

    background_ = newBackground({
        .style = style->background ? style->background : BackgroundStyle{.color = style->color},
        .width = width - left - right,
        .height = height - top - bottom,
    });
    // Unequal insets shift the centre by half their difference. A width of 300 with left 20 and
    // right 10 leaves 270 centred on 5, from -130 to 140.
    if (background_) put(background_, (left - right) / 2, (top - bottom) / 2);
    if (style->border) {
        border_ = put(newBorder({.style = style->border, .width = width, .height = height}), 0, 0);
    }
    setPosition(params.x.value_or(centerX()), params.y.value_or(centerY()));
}

Ref<Box> QVStyle::newBox(const Box::Params& params) {
    return make<Box>(params);
}

}  // namespace qv
