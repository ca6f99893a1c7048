#include "qvlibrary/old/style/Adapting.hpp"
#include "qvlibrary/old/style/QVStyleV1.hpp"

namespace qv::old {
namespace {

void putTopLeftOnOrigin(DisplayObject& rect) {
    rect.setPosition(rect.width() / 2, rect.height() / 2);
}

}  // namespace

std::optional<Size> QVStyleV1::getImageSize(const ImageStyle& style) {
    return qv::getImageSize(style);
}

Ref<DisplayObject> QVStyleV1::newImage(const ImageStyle& style) {
    if (!style.builder && !style.sheet && !(style.width && style.height)) return nullptr;
    ImageStyle plain = style;
    plain.rotation = 0;
    plain.localize = false;
    return qv::newImage(plain);
}

Ref<DisplayObject> QVStyleV1::newBackgroundImage(const ImageStyle& style) {
    return qv::newBackgroundImage(style);
}

Ref<StateImage> QVStyleV1::newStateImage(const StateImage::Params& params) {
    return qv::newStateImage(params);
}

Ref<TiledImage> QVStyleV1::newTiledImage(const TiledImage::Params& params) {
    return qv::newTiledImage(
        {requiredImage(params.image), params.width, params.height, unmirrored(params.tiling)});
}

Ref<TiledSprite> QVStyleV1::newTiledSprite(const TiledSprite::Params& params) {
    return qv::newTiledSprite(params);
}

Ref<Rect> QVStyleV1::newGradient(const GradientParamsV1& params) {
    auto rect = qv::newGradient({params.style, params.width, params.height,
                                 sheetFor(params.styleSheet, GradientStyle::kCategory)});
    putTopLeftOnOrigin(*rect);
    return rect;
}

BackgroundStyle QVStyleV1::backgroundStyle(const Style<BackgroundStyle>& style,
                                           const StyleSheetSource& source) {
    BackgroundStyle background = resolve(style, source, "newBackground");
    if (background.tiled) {
        background.tiled = unmirrored(*background.tiled);
        background.image = requiredImage(background.image.value_or(ImageStyle{}));
    } else if (background.image && background.constrainScale) {
        background.image =
            ImageStyle{.builder = [image = *background.image] { return newImage(image); }};
    }
    return background;
}

Ref<DisplayObject> QVStyleV1::newBackground(const BackgroundParams& params) {
    const BackgroundStyle style = backgroundStyle(params.style, params.styleSheet);
    auto background = qv::newBackground({style, params.width, params.height});
    if (background && !style.image) putTopLeftOnOrigin(*background);
    return background;
}

Ref<QVParallax> QVStyleV1::newParallax(const ParallaxParams& params) {
    return qv::newParallax({params.style, sheetFor(params.styleSheet, ParallaxStyle::kCategory)});
}

}  // namespace qv::old
