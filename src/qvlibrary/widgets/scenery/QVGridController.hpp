#pragma once

#include <set>

#include "qvlibrary/widgets/scenery/GridParams.hpp"
#include "qvlibrary/widgets/scenery/QVStage.hpp"

namespace qv {

/// A stage that covers its group's plane with equal cells, and shows an image in each cell that is
/// near the screen. The item of an empty cell is a rectangle that is not in the display tree.
class QVGridController : public QVStage {
public:
    /// A block of cells, by its top left and its bottom right one.
    struct Boundary {
        GridCell min;
        GridCell max;
    };

    /// Loads the initial point and updates once.
    QVGridController(Group& group, GridParams params);

    static std::unique_ptr<QVGridController> newGridController(Group& group, GridParams params) {
        return std::make_unique<QVGridController>(group, std::move(params));
    }

    int columns() const { return dimensions_.columns; }
    int rows() const { return dimensions_.rows; }
    double maxWidth() const { return columns() * params_.width; }
    double maxHeight() const { return rows() * params_.height; }
    GridLoops getLoops() const { return params_.loops; }

    /// The smallest block that holds the insert frame and every item.
    const Boundary& boundary() const { return boundary_; }

    /// Buffers just the cells of one screen whose top left corner is on that point of the group.
    void loadCoordinate(double x, double y);

    GridCell indexForPosition(Vec2 position) const;

    /// The cell's centre.
    Vec2 positionForIndex(GridCell cell) const;

    /// Which image the cell shows; nothing beyond the end of an axis that does not loop.
    std::optional<GridCell> imageIndexForIndex(GridCell cell) const;

    /// Does nothing for a cell that is occupied or has no image.
    void addBufferParamsForColumnRow(GridCell cell);

    bool getOccupiedForColumnRow(GridCell cell) const { return occupied_.contains(cell); }
    void setOccupiedForColumnRow(bool isOccupied, GridCell cell);

    bool shouldRemoveItem(const DisplayObject& item) const override;

protected:
    Item addItem(const StageItemParams& params) override;
    void removeItem(DisplayObject& item) override;
    void didUpdate() override;

private:
    GridImage imageFor(GridCell cell);
    void addIndexToBoundary(GridCell cell);
    void updateBoundary();
    void updateBoundaryBuffer();
    void bufferBlock(GridCell min, GridCell max);

    GridParams params_;
    GridDimensions dimensions_;
    std::set<GridCell> occupied_;
    Boundary boundary_;
};

}  // namespace qv
