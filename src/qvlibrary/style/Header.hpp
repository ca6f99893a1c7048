#pragma once

#include "qvlibrary/style/LabelledPlate.hpp"
#include "qvlibrary/style/TiledImage.hpp"

namespace qv {

struct HeaderStyle {
    static constexpr std::string_view kCategory = "header";

    ImageStyle image;
    std::optional<Tiling> tiled;
    double width = 0;  ///< Of a tiled background.
    double height = 0;
    Style<TextStyle> text = 1;
    double xOffset = 0;  ///< Of the title from the background's centre.
    double yOffset = 0;
    double textWidth = 0;
    double textHeight = 0;
    TextAlign textAlign = TextAlign::left;
    Style<TextStyle> shadowText;
    std::vector<Vec2> shadowOffset;
};

/// A bar with a title, centred on its position.
class Header : public LabelledPlate {
public:
    struct Params {
        Style<HeaderStyle> style = HeaderStyle{};
        std::string label;
        std::optional<double> x;  ///< The middle of the screen's top edge when absent.
        std::optional<double> y;
        std::optional<double> width;  ///< The style's when absent.
        std::optional<double> height;
        StyleSheetSource styleSheet;
    };

    explicit Header(const Params& params);

    void setText(std::string text) { label()->setText(std::move(text)); }
};

inline namespace QVStyle {

Ref<Header> newHeader(const Header::Params& params);

}  // namespace QVStyle
}  // namespace qv
