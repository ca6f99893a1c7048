#pragma once

#include <optional>

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"
#include "qvlibrary/style/Texts.hpp"

namespace game {

/// How a heading's two texts are made to fit its plate.
struct HeadingFit {
    std::optional<double> titleWidth = 138;  ///< Shrunk to it when wider.
    std::optional<double> lineWidth = 138;
    double boxShare = 0;  ///< When above 0, both are centred in a box of this share of the plate.
    double scale = 1;     ///< Of both texts.
};

/// A plate with a screen's title over a line about it, placed between the back button and the
/// coins.
Ref<Group> newScreenHeading(TextParams title, TextParams line, const HeadingFit& fit = {});

}  // namespace game
