#pragma once

#include "qvlibrary/style/ImageStyle.hpp"
#include "qvlibrary/widgets/buttons/ButtonOptions.hpp"

namespace qv {

/// What widget buttons take where their options are silent. It is empty unless a game provides one
/// to the runtime.
struct ButtonTheme {
    bool flat = false;  ///< Labels are lighter, and fade while their button is pressed.
    std::optional<double> width;
    std::optional<double> height;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<PerLook<Color>> labelColor;  ///< Read only when flat.
    bool alphaFade = false;  ///< A shape's label fades back in when the button loses its touch.

    SpriteSheet sheet;
    std::string defaultFrame;
    std::string overFrame;
    std::optional<NineSlice<std::string>> nineSlice;

    /// The options with their gaps filled. The font, its size and its colours are then present.
    ButtonOptions complete(ButtonOptions options) const;
};

}  // namespace qv
