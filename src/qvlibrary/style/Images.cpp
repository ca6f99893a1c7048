/*
 * Turns image styles into display objects: single pictures, screen backgrounds, repeating textures
 * and gradients. A style's builder, where newImage and newBackgroundImage find one, replaces the
 * rest of the work; after that a sheet takes precedence over a file. Sizes that a caller leaves
 * out come from the sheet's frame data where there is any. requirePicture wraps such calls for
 * builders that must have a result.
 */
#include "qvlibrary/style/Images.hpp"

#include "engine/base/Console.hpp"
#include "engine/display/Textures.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/core/display/Backgrounds.hpp"
#include "qvlibrary/core/display/ImageSheets.hpp"
#include "qvlibrary/core/i18n/Formats.hpp"

namespace qv {
namespace {

/// Null when there is no such frame or file.
Ref<Image> loadImage(const ImageStyle& style) {
    if (style.sheet) {
        return imageFromImageSheet(style.sheet.load(), style.name,
                                   style.useEngineMetatable ? TrimmedImage::Measure::drawn
                                                            : TrimmedImage::Measure::untrimmed);
    }
    // Checked first so that a missing file gives null, which newImage turns into its own error. A
    // style without a sheet must have both lengths here, as they are dereferenced below.
    if (!require<Textures>().exists(style.name)) return nullptr;
    return make<Image>(style.name, Size{*style.width, *style.height});
}

/// The two lengths, with what is absent taken from the frame; nothing when there is no frame then.
std::optional<Size> completed(std::optional<double> width, std::optional<double> height,
                              const std::optional<Size>& frame) {
    // The lengths are filled in separately: a width of 100 alone with a 64 by 32 frame gives 100
    // by 32. The frame is needed as soon as one length is absent.
    if (width && height) return Size{*width, *height};
    if (!frame) return std::nullopt;
    return Size{width.value_or(frame->width), height.value_or(frame->height)};
}

}  // namespace

Ref<DisplayObject> requirePicture(std::string_view complaint,
                                  const std::function<Ref<DisplayObject>()>& build) {
    // Stays empty when build() gives null without throwing; the message then ends after the
    // complaint's line break. Exceptions not derived from std::exception pass through unchanged.
    std::string cause;
    try {
        if (auto picture = build()) return picture;
    } catch (const std::exception& error) {
        cause = error.what();
    }
    fail("{}\n{}", complaint, cause);
}

Ref<DisplayObject> QVStyle::newImage(const ImageStyle& style) {
    // A built picture is returned as it is, without the style's colour or rotation.
    if (style.builder) return style.builder();
    if (!style.sheet && !(style.width && style.height)) {
        printLine(R"(WARNING : QVStyle : newImage - could not create image "{}")", style.name);
        return nullptr;
    }
    auto image = style.localize ? loadImage(lt(formats::Image, style)) : loadImage(style);
    ensure(image, "ERROR : QVStyle : newImage - cant find image {}", style.name);
    if (style.color) image->setFillColor(*style.color);
    image->setRotation(style.rotation);
    return image;
}

std::optional<Size> QVStyle::getImageSize(const ImageStyle& style) {
    if (style.width && style.height) return Size{*style.width, *style.height};
    if (!style.sheet) return std::nullopt;
    // Reads the sheet's data through info(), so measuring a frame does not load the picture.
    return imageFromImageSheetSize(*style.sheet.info(), style.name);
}

Ref<DisplayObject> QVStyle::newBackgroundImage(const ImageStyle& style) {
    if (style.builder) return style.builder();
    if (style.sheet) return bgImageFromImageSheet(style.sheet.load(), style.name);
    return bgImageFromImageName(style.name);
}

Ref<Rect> QVStyle::newTiledTexturedImage(const TexturedImageParams& params) {
    const ImageStyle& image = params.image;
    const Texturing& texturing = params.texturing;
    // Stays empty for a file, which therefore needs its size and its tile size spelled out.
    std::optional<Size> frame;
    if (image.sheet) frame = imageFromImageSheetSize(*image.sheet.info(), image.name);

    const auto size = completed(params.width, params.height, frame);
    ensure(size, "ERROR : QVStyle : newTiledTexturedImage - missing width or height fields");
    const auto tile = completed(texturing.tileWidth, texturing.tileHeight, frame);
    ensure(tile,
           "ERROR : QVStyle : newTiledTexturedImage - missing tileWidth or tileHeight fields");

    // A texture's sheet holds it as its first frame.
    auto fill =
        image.sheet ? ImageFill::ofFrame(image.sheet.load(), 0) : ImageFill::ofFile(image.name);
    fill.rotation = image.rotation;
    // The scale is the tile's share of the rectangle: a tile 50 wide in a width of 200 gives 0.25,
    // so four tiles fit across.
    fill.scaleX = tile->width / size->width;
    fill.scaleY = tile->height / size->height;
    fill.wrapX = texturing.xTextureWrapMode;
    fill.wrapY = texturing.yTextureWrapMode;

    auto rect = make<Rect>(centeredBox(*size));
    rect->setFill(std::move(fill));
    return rect;
}

Ref<Rect> QVStyle::newGradient(const GradientParams& params) {
    const auto style = getStyle(params.style, params.styleSheet, "newGradient");
    auto rect = make<Rect>(0, 0, params.width.value_or(screenWidth()),
                           params.height.value_or(screenHeight()));
    rect->setFill(Gradient{style->initialColor, style->finalColor, style->orientation});
    return rect;
}

}  // namespace qv
