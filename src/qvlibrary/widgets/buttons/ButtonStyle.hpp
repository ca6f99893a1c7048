#pragma once

#include "engine/display/Text.hpp"
#include "qvlibrary/style/ImageStyle.hpp"
#include "qvlibrary/widgets/buttons/ButtonLooks.hpp"

namespace qv {

/// How a button looks. For most, the sheet and the two frames are all; one with a label goes on:
///
///     inline const ButtonStyle Play{.sheet = kSheet,
///                                   .defaultImage = "bt_play_notpressed",
///                                   .overImage = "bt_play_pressed",
///                                   .font = "trimtide",
///                                   .fontSize = 26,
///                                   .labelColor = White,
///                                   .labelScale = {0.7, 0.62},
///                                   .labelYOffset = -5};
struct ButtonStyle {
    static constexpr std::string_view kCategory = "buttons";

    SpriteSheet sheet;
    std::string defaultImage;
    std::string overImage;

    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<PerLook<Color>> labelColor;  ///< One colour, or `PerLook{released, pressed}`.
    PerLook<Scale> labelScale;
    double labelXOffset = 0;
    double labelYOffset = 0;
    std::optional<double> labelWidth;
    std::optional<double> labelHeight;
    std::optional<TextAlign> labelAlign;  ///< Read by `newStateButton` only.
    bool emboss = false;
    bool localize = false;  ///< Takes the locale's own sheet when that holds both frames.

    // The other bodies. The nine slices count when the sheet is given and one of the two frames is
    // not; the rest need no sheet.
    std::optional<double> width;
    std::optional<double> height;
    NineSlice<std::string> nineSlice;
    std::string defaultFile;
    std::string overFile;
    std::optional<ButtonShape> shape;
    bool textOnly = false;
};

}  // namespace qv
