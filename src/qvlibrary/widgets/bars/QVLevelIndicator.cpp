/*
 * Lays out pairs of empty and full pictures at even steps and shows one of each pair, according to
 * the level.
 */
#include "qvlibrary/widgets/bars/QVLevelIndicator.hpp"

#include "qvlibrary/style/Images.hpp"

namespace qv {
namespace {

Ref<DisplayObject> newMarkerImage(const ImageStyle& style) {
    return requirePicture("ERROR : QVLevelIndicator : Cant find marker image",
                          [&] { return newImage(style); });
}

}  // namespace

QVLevelIndicator::Marker::Marker(const MarkerStyle& style)
    : emptyImage(put(newMarkerImage(style.emptyImage))),
      fullImage(put(newMarkerImage(style.fullImage))) {}

void QVLevelIndicator::Marker::setFull(bool isFull) {
    fullImage->setVisible(isFull);
    emptyImage->setVisible(!isFull);
}

QVLevelIndicator::QVLevelIndicator(const Params& params) {
    const Offset& offset = params.offset;
    // Five markers over a width of 100 have four gaps, so the step is 25. The lower limit of 1
    // avoids a division by zero for a single marker.
    const double gaps = std::max(1.0, static_cast<double>(params.levels.size()) - 1);
    const Vec2 step{offset.width ? *offset.width / gaps : offset.x,
                    offset.height ? *offset.height / gaps : offset.y};

    for (const MarkerStyle& style : params.levels) {
        // The count before the marker is added is its index, so the first gets no shift.
        const Vec2 place = step * static_cast<double>(markers_.size());
        markers_.push_back(put(make<Marker>(style), place.x, place.y));
    }
    setLevel(params.initialLevel);
}

// A level of 0 or less empties all markers, and one above their number fills them all.
void QVLevelIndicator::setLevel(int level) {
    for (int number = 1; const auto& marker : markers_) {
        marker->setFull(number++ <= level);
    }
}

}  // namespace qv
