/*
 * Converts between the untrimmed size that `Image` works with and the part that is really drawn.
 */
#include "qvlibrary/core/display/TrimmedImage.hpp"

#include "engine/base/Console.hpp"
#include "engine/display/Transform.hpp"

namespace qv {

std::optional<Bounds> TrimmedImage::localBounds() const {
    if (measure_ == Measure::untrimmed) return centeredBox(sheetFrame()->size());
    return drawnBox();
}

Bounds TrimmedImage::drawnBox() const {
    const SheetFrame& frame = *sheetFrame();
    // Names the base class because the override calls `drawnBox` for the drawn measure, which
    // would recurse without end.
    const Size whole = Image::localBounds()->size();
    return Transform::scaling(whole.width / frame.size().width, whole.height / frame.size().height)
        .apply(frame.drawnBox());
}

void TrimmedImage::resize(std::optional<double> width, std::optional<double> height) {
    if (measure_ == Measure::untrimmed) {
        if (width) printText("WARNING: Setting width on a trimmed image.");
        if (height) printText("WARNING: Setting height on a trimmed image.");
    }
    const SheetFrame& frame = *sheetFrame();
    // For a frame of 200 trimmed to 100, a width of 50 becomes 100 for the whole picture, so the
    // kept part is drawn 50 wide.
    if (width) *width *= frame.size().width / frame.width;
    if (height) *height *= frame.size().height / frame.height;
    Image::resize(width, height);
}

}  // namespace qv
