#pragma once

#include "qvlibrary/style/Background.hpp"
#include "qvlibrary/style/Border.hpp"

namespace qv {

struct BoxStyle {
    static constexpr std::string_view kCategory = "box";

    /// The inner area's distance from each side.
    struct Inset {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    Style<BackgroundStyle> background;
    std::optional<Color> color;  ///< Of the inner area, when there is no background.
    Inset inset;
    Style<BorderStyle> border;
};

/// A panel: an inner area under a border. Its origin is its centre, so what is put into it is
/// placed from there.
class Box : public Group {
public:
    /// What is absent is the screen's size and centre.
    struct Params {
        Style<BoxStyle> style = 1;
        std::optional<double> x;
        std::optional<double> y;
        std::optional<double> width;
        std::optional<double> height;
        StyleSheetSource styleSheet;
    };

    explicit Box(const Params& params);

    /// Either is null when the style has none.
    const Ref<DisplayObject>& background() const { return background_; }
    const Ref<Group>& border() const { return border_; }

private:
    Ref<DisplayObject> background_;
    Ref<Group> border_;
};

inline namespace QVStyle {

Ref<Box> newBox(const Box::Params& params);

}  // namespace QVStyle
}  // namespace qv
