#pragma once

#include "engine/display/Paint.hpp"
#include "engine/display/Shapes.hpp"
#include "qvlibrary/style/ImageStyle.hpp"
#include "qvlibrary/style/Style.hpp"

namespace qv {

struct GradientStyle {
    static constexpr std::string_view kCategory = "gradient";

    Color initialColor{1, 1, 1, 1};
    Color finalColor{0, 0, 0, 0};
    Gradient::Direction orientation = Gradient::Direction::up;
};

struct GradientParams {
    Style<GradientStyle> style = GradientStyle{};
    std::optional<double> width;  ///< The screen's when absent.
    std::optional<double> height;
    StyleSheetSource styleSheet;
};

/// How a picture repeats over a rectangle.
struct Texturing {
    std::optional<double> tileWidth;  ///< The frame's when absent.
    std::optional<double> tileHeight;
    Wrap xTextureWrapMode = Wrap::repeat;
    Wrap yTextureWrapMode = Wrap::repeat;
};

struct TexturedImageParams {
    ImageStyle image;
    std::optional<double> width;  ///< The frame's when absent.
    std::optional<double> height;
    Texturing texturing;
};

/// Makes a picture that a builder cannot do without. A failure, or no picture, is thrown with
/// `complaint` and a line break before the cause.
Ref<DisplayObject> requirePicture(std::string_view complaint,
                                  const std::function<Ref<DisplayObject>()>& build);

inline namespace QVStyle {

/// Centred on (0, 0). Throws when the frame or the file is missing; warns and gives null when the
/// style names neither a sheet nor a size.
Ref<DisplayObject> newImage(const ImageStyle& style);

/// The size that the style gives, else that of its frame.
std::optional<Size> getImageSize(const ImageStyle& style);

/// Scaled to cover the screen. A file is put at the screen's centre; a frame is not placed.
Ref<DisplayObject> newBackgroundImage(const ImageStyle& style);

Ref<Rect> newTiledTexturedImage(const TexturedImageParams& params);

Ref<Rect> newGradient(const GradientParams& params = {});

}  // namespace QVStyle
}  // namespace qv
