#pragma once

#include <optional>
#include <string>

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The limits are scales of the map, not factors of the scale that it starts with.
struct MapZoomParams {
    std::optional<double> max;  ///< Wins over every lower limit.
    std::optional<double> min;

    /// The map may shrink until all of it is in the viewport; else it always covers the viewport.
    bool limitByLargerSide = false;
};

struct MapMaskParams {
    std::string maskFile;
    double centerX = 0;
    double centerY = 0;
};

struct MapBarParams {
    struct Picture {
        std::string file;
        double width = 0;
        double height = 0;
        double xOffset = 0;  ///< Read for a track only.
        double yOffset = 0;
    };

    /// The bars of a map scroll that is given no parameters for them.
    static MapBarParams standard() {
        return {.width = 5, .customSliderRGB = Color::bytes(175, 175, 175), .fade = true};
    }

    double width = 10;   ///< The thickness of a bar.
    double xOffset = 0;  ///< More room between the viewport and a track without a picture.
    double yOffset = 0;
    Color customSliderRGB = Color::bytes(75, 75, 75);
    bool fade = false;                   ///< The bars fade out while the map rests.
    std::optional<Picture> customArrow;  ///< On each slider; turned for the bottom one.
    std::optional<Picture> bottomBarBG;
    std::optional<Picture> sideBarBG;
};

struct MapScrollParams {
    /// The viewport, in content coordinates: the map's parent is neither moved nor scaled.
    Bounds borders;

    MapBarParams customBarParams = MapBarParams::standard();
    std::optional<MapMaskParams> maskParams;
    MapZoomParams zoomParams;

    /// Drags and pinches work also when they begin on an object that handles touches.
    bool useOverlay = false;
};

}  // namespace qv
