#pragma once

#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/TiledImage.hpp"

namespace qv {

/// An edge or a corner of a border.
struct BorderPiece {
    /// How the image is brought to the piece's length.
    enum class Fit { plain, tiled, scaled, textured };

    ImageStyle image;
    Fit fit = Fit::plain;
    double insetLeft = 0;
    double insetRight = 0;
    double insetTop = 0;
    double insetBottom = 0;
    std::optional<double> width;  ///< When absent, an edge is as long as its insets leave room for.
    std::optional<double> height;
    double xScale = 1;  ///< -1 mirrors the piece.
    double yScale = 1;
    Tiling tiling;
    Texturing texturing;
};

struct BorderStyle {
    static constexpr std::string_view kCategory = "border";

    std::optional<BorderPiece> topBorder;
    std::optional<BorderPiece> bottomBorder;
    std::optional<BorderPiece> leftBorder;
    std::optional<BorderPiece> rightBorder;
    std::optional<BorderPiece> topLeftCorner;
    std::optional<BorderPiece> topRightCorner;
    std::optional<BorderPiece> bottomRightCorner;
    std::optional<BorderPiece> bottomLeftCorner;
};

/// What is absent is the screen's size and centre.
struct BorderParams {
    Style<BorderStyle> style = 1;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    StyleSheetSource styleSheet;
};

inline namespace QVStyle {

/// The pieces along the inside of a rectangle whose centre is the group's origin.
Ref<Group> newBorder(const BorderParams& params = {});

}  // namespace QVStyle
}  // namespace qv
