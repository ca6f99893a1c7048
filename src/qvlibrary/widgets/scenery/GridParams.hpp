#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.hpp"
#include "qvlibrary/style/ImageStyle.hpp"

namespace qv {

class QVGridController;

/// A cell of the plane, or a place in the grid of images. Cell (1, 1) has its top left corner on
/// the origin; 0 and negative numbers are cells like any other.
struct GridCell {
    int column = 1;
    int row = 1;

    auto operator<=>(const GridCell&) const =
        default;  // NOLINT(modernize-use-nullptr): a false alarm
};

/// What a cell shows: at its centre, plus the offset and a random share of the variation. These
/// must keep the picture's centre inside the cell.
struct GridImage {
    std::optional<ImageStyle> image;  ///< Absent for an empty cell.
    double offsetX = 0;
    double offsetY = 0;
    double offsetXVariation = 0;
    double offsetYVariation = 0;
};

/// On which axes the grid of images repeats: both, neither, or `{true, false}`.
struct GridLoops {
    GridLoops(bool both = true) : x(both), y(both) {}
    GridLoops(bool across, bool down) : x(across), y(down) {}

    bool x;
    bool y;
};

struct GridDimensions {
    int columns = 0;
    int rows = 0;
};

struct GridParams {
    std::vector<std::vector<GridImage>> images;  ///< Row by row, from the top left.
    double width = 320;                          ///< Of a cell.
    double height = 480;

    // How far beyond the screen, in cells, images are inserted.
    double offsetLeft = 0;
    double offsetRight = 0;
    double offsetTop = 0;
    double offsetBottom = 0;

    // How far beyond it they are removed; as above when absent.
    std::optional<double> exitOffsetLeft;
    std::optional<double> exitOffsetRight;
    std::optional<double> exitOffsetTop;
    std::optional<double> exitOffsetBottom;

    double xInitial = 0;  ///< The point that is loaded first.
    double yInitial = 0;
    GridLoops loops;

    // These two stand for the grid when there are no `images`.
    std::function<GridImage(QVGridController&, GridCell imageIndex)> getImageForCoordinates;
    std::function<GridDimensions()> getGridDimensions;

    /// The new item's position among the group's children, from 1 at the bottom; nothing for the
    /// top.
    std::function<std::optional<int>(QVGridController&, DisplayObject& item, GridCell)>
        getZIndexForItem;
};

}  // namespace qv
