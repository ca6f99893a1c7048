#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"
#include "qvlibrary/style/Style.hpp"

namespace qv {

/// For most texts, `TextStyle{"trimtide", 20, White}` is all.
struct TextStyle {
    static constexpr std::string_view kCategory = "text";

    std::string font;            ///< A bitmap font's name; the system font when there is none.
    std::optional<double> size;  ///< The font's own when absent.
    Color color;
    Style<TextStyle> shadowStyle;    ///< What it lacks of font and size is this style's.
    std::vector<Vec2> shadowOffset;  ///< A shadow for each.
};

}  // namespace qv
