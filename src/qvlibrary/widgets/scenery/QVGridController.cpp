/*
 * Divides a plane into equal cells and gives those near the screen a stage item. Cells wait in the
 * stage's buffer as records of a centre and a size. The base class's `update` turns records into
 * items through `addItem`, which finds the cell again from that centre. It ends in `didUpdate`,
 * which works out the block of cells in use and buffers it with a ring around it. The set of
 * occupied cells ties this together: `addItem` marks a cell, `removeItem` frees it, and buffering
 * skips marked ones.
 */
#include "qvlibrary/widgets/scenery/QVGridController.hpp"

#include "engine/base/Random.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/Images.hpp"

namespace qv {
namespace {

// Turns offsets counted in cells into absolute screen edges, as the stage expects them: with cells
// 320 wide, an `offsetLeft` of 2 puts that edge 640 to the left of the screen's. An absent exit
// offset takes the insert offset of its side.
StageConfiguration framesFor(const GridParams& grid) {
    ensure(grid.width > 0 && grid.height > 0, "a grid's cells need a width and a height");
    const auto left = [&](double cells) { return screenLeft() - cells * grid.width; };
    const auto right = [&](double cells) { return screenRight() + cells * grid.width; };
    const auto top = [&](double cells) { return screenTop() - cells * grid.height; };
    const auto bottom = [&](double cells) { return screenBottom() + cells * grid.height; };
    return {.stageOffsetLeft = left(grid.offsetLeft),
            .stageOffsetRight = right(grid.offsetRight),
            .stageOffsetTop = top(grid.offsetTop),
            .stageOffsetBottom = bottom(grid.offsetBottom),
            .stageExitOffsetLeft = left(grid.exitOffsetLeft.value_or(grid.offsetLeft)),
            .stageExitOffsetRight = right(grid.exitOffsetRight.value_or(grid.offsetRight)),
            .stageExitOffsetTop = top(grid.exitOffsetTop.value_or(grid.offsetTop)),
            .stageExitOffsetBottom = bottom(grid.exitOffsetBottom.value_or(grid.offsetBottom))};
}

// The first row alone sets the number of columns, so places past that length in a longer row are
// not reached, and `imageFor` treats a shorter row as ending in empty cells.
GridDimensions dimensionsOf(const GridParams& grid) {
    if (grid.images.empty()) {
        return grid.getGridDimensions ? grid.getGridDimensions() : GridDimensions{};
    }
    return {static_cast<int>(grid.images.front().size()), static_cast<int>(grid.images.size())};
}

std::optional<int> imageOnAxis(int index, int count, bool loops) {
    if (count <= 0) return std::nullopt;
    // Adding `count` makes the remainder positive, as `%` keeps the sign of a negative number:
    // with 3 images, index 0 gives (-1 + 3) % 3 = 2 and so image 3, while index 4 gives image 1.
    if (loops) return 1 + ((index - 1) % count + count) % count;
    return index >= 1 && index <= count ? std::optional(index) : std::nullopt;
}

/// The cell that starts on a position is the one that holds it.
int cellHolding(double position, double cellSize) {
    return 1 + static_cast<int>(std::floor(position / cellSize));
}

/// The cell that ends on a position is the last that is needed to reach it.
int cellReaching(double position, double cellSize) {
    // With cells 320 wide, 640 gives 2 here but 3 in `cellHolding`, so a screen that ends exactly
    // on a border does not take in one more column.
    return static_cast<int>(std::ceil(position / cellSize));
}

}  // namespace

// The base is built first, so `framesFor` reads the parameters before they are moved.
// `dimensions_` reads the member they were moved into, so `params_` must stay declared before it.
QVGridController::QVGridController(Group& group, GridParams params)
    : QVStage(group, framesFor(params)),
      params_(std::move(params)),
      dimensions_(dimensionsOf(params_)) {
    loadCoordinate(params_.xInitial, params_.yInitial);
    update();
}

void QVGridController::loadCoordinate(double x, double y) {
    clearBuffer();
    const GridCell first = indexForPosition({x, y});
    const GridCell last{cellReaching(x + screenWidth(), params_.width),
                        cellReaching(y + screenHeight(), params_.height)};
    for (int column = first.column; column <= last.column; ++column) {
        bufferBlock({column, first.row}, {column, last.row});
    }
}

GridCell QVGridController::indexForPosition(Vec2 position) const {
    return {cellHolding(position.x, params_.width), cellHolding(position.y, params_.height)};
}

Vec2 QVGridController::positionForIndex(GridCell cell) const {
    return {(cell.column - 0.5) * params_.width, (cell.row - 0.5) * params_.height};
}

std::optional<GridCell> QVGridController::imageIndexForIndex(GridCell cell) const {
    const auto column = imageOnAxis(cell.column, columns(), params_.loops.x);
    const auto row = imageOnAxis(cell.row, rows(), params_.loops.y);
    if (!column || !row) return std::nullopt;
    return GridCell{*column, *row};
}

void QVGridController::addBufferParamsForColumnRow(GridCell cell) {
    if (getOccupiedForColumnRow(cell) || !imageIndexForIndex(cell)) return;
    const Vec2 center = positionForIndex(cell);
    addParamsToBuffer({.triggerX = center.x,
                       .triggerY = center.y,
                       .triggerWidth = params_.width,
                       .triggerHeight = params_.height});
}

void QVGridController::setOccupiedForColumnRow(bool isOccupied, GridCell cell) {
    if (isOccupied) {
        occupied_.insert(cell);
    } else {
        occupied_.erase(cell);
    }
}

GridImage QVGridController::imageFor(GridCell cell) {
    const auto index = imageIndexForIndex(cell);
    if (!index) return {};
    if (params_.images.empty()) return params_.getImageForCoordinates(*this, *index);
    const auto& row = params_.images[index->row - 1];
    return index->column <= std::ssize(row) ? row[index->column - 1] : GridImage{};
}

QVStage::Item QVGridController::addItem(const StageItemParams& params) {
    const Vec2 center{params.triggerX, params.triggerY};
    const GridCell cell = indexForPosition(center);
    addIndexToBoundary(cell);
    // Marked before the callbacks below run, so that they find the cell taken.
    setOccupiedForColumnRow(true, cell);

    const GridImage record = imageFor(cell);
    auto& random = require<Random>();
    const Vec2 offset{record.offsetX + random.uniform() * record.offsetXVariation,
                      record.offsetY + random.uniform() * record.offsetYVariation};
    const auto parent = group();
    Item image = record.image && parent ? newImage(*record.image) : nullptr;
    if (!image) {
        // The detached rectangle stands among the items for the empty cell, and so keeps it
        // occupied until it leaves the frame like a cell with a picture.
        const auto placeholder = make<Rect>(center.x, center.y, params_.width, params_.height);
        placeholder->removeSelf();
        return placeholder;
    }

    image->setPosition(center + offset);
    const auto zIndex =
        params_.getZIndexForItem ? params_.getZIndexForItem(*this, *image, cell) : std::nullopt;
    parent->insert(zIndex ? *zIndex - 1 : parent->numChildren(), image);
    return image;
}

bool QVGridController::shouldRemoveItem(const DisplayObject& item) const {
    // Through the group's own map, as a placeholder has no parent.
    const auto box = item.boundsInParent();
    return box ? rectIsOutOfFrame(toContent().apply(*box)) : QVStage::shouldRemoveItem(item);
}

void QVGridController::removeItem(DisplayObject& item) {
    item.removeSelf();
    // The cell is found from where the item stands now, so an item must not be moved over a border
    // of its cell: its own cell would stay marked and a neighbour would be freed.
    setOccupiedForColumnRow(false, indexForPosition(item.position()));
}

void QVGridController::didUpdate() {
    updateBoundary();
    updateBoundaryBuffer();
}

void QVGridController::addIndexToBoundary(GridCell cell) {
    // Columns and rows are compared apart. `std::min` on whole cells would go by column first and
    // pick (1, 5) over (2, 3), where the block needs (1, 3).
    auto& [min, max] = boundary_;
    min = {std::min(min.column, cell.column), std::min(min.row, cell.row)};
    max = {std::max(max.column, cell.column), std::max(max.row, cell.row)};
}

void QVGridController::updateBoundary() {
    const Bounds frame = getInsertFrame();
    // Starting again from the frame lets the boundary shrink once items have gone.
    boundary_ = {indexForPosition({frame.xMin, frame.yMin}),
                 indexForPosition({frame.xMax, frame.yMax})};
    for (const Item& item : items()) {
        addIndexToBoundary(indexForPosition(item->position()));
    }
}

void QVGridController::updateBoundaryBuffer() {
    clearBuffer();
    const auto [min, max] = boundary_;
    bufferBlock(min, max);

    // The ring round the boundary, so that a cell is ready in the update that brings it in.
    const int left = min.column - 1;
    const int right = max.column + 1;
    const int top = min.row - 1;
    const int bottom = max.row + 1;
    bufferBlock({left, min.row}, {left, max.row});
    bufferBlock({right, min.row}, {right, max.row});
    bufferBlock({min.column, bottom}, {max.column, bottom});
    bufferBlock({min.column, top}, {max.column, top});
    const GridCell corners[] = {{left, bottom}, {left, top}, {right, bottom}, {right, top}};
    for (const GridCell corner : corners) {
        // True only within the grid itself: with 3 columns that repeat across but not down, a
        // corner in column 4 maps to column 1, so it is not equal and is left out.
        const bool inGrid = imageIndexForIndex(corner) == corner;
        if (inGrid || (params_.loops.x && params_.loops.y)) addBufferParamsForColumnRow(corner);
    }
}

void QVGridController::bufferBlock(GridCell min, GridCell max) {
    for (int row = min.row; row <= max.row; ++row) {
        for (int column = min.column; column <= max.column; ++column) {
            addBufferParamsForColumnRow({column, row});
        }
    }
}

}  // namespace qv
