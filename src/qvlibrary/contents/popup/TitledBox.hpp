#pragma once

#include "qvlibrary/style/Box.hpp"
#include "qvlibrary/style/TextStyle.hpp"

namespace qv {

/// The library's own bitmap font, which making a `TitledBoxStyle` loads.
inline constexpr char kLibraryTitleFont[] = "QVkomikatitle";

/// A box with a header, an icon and a title. Positions are from its centre.
struct TitledBoxStyle {
    /// The library's blue box of that size.
    TitledBoxStyle(Size dimensions, ImageStyle iconImage);

    BoxStyle box;
    Size boxDimensions;
    std::optional<BorderStyle> header;

    std::optional<ImageStyle> icon;
    Vec2 iconPosition{-100, -125};

    std::optional<ImageStyle> titleHolder;
    Vec2 titleHolderPosition;

    TextStyle title{kLibraryTitleFont, 15, Color{1, 0, 0}};
    Vec2 titlePosition{0, -138};
};

/// Puts the box, its header and its icon into the group.
void addHeadedBox(Group& group, const TitledBoxStyle& style);

/// Puts the title's holder and the translation of the key into the group.
void addBoxTitle(Group& group, const TitledBoxStyle& style, std::string key);

}  // namespace qv
