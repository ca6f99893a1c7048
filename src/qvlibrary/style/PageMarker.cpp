/*
 * Lays out one dot a page, stepping by the offsets from the origin, then puts the current mark
 * over the first dot's place. Anchoring and positioning follow once the children are there.
 */
#include "qvlibrary/style/PageMarker.hpp"

#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/Images.hpp"

namespace qv {

PageMarker::PageMarker(const Params& params) {
    const auto style = getStyle(params.style, params.styleSheet, "newPageMarker");
    for (int page = 0; page < params.pageNumber; ++page) {
        markers_.push_back(
            put(newImage(style->defaultImage), page * params.xOffset, page * params.yOffset));
    }
    currentMarker_ = put(newImage(style->overImage), 0, 0);
    setAnchorChildren(true);
    setPosition(params.x.value_or(centerX()), params.y.value_or(screenBottom()));
}

void PageMarker::setIndex(int page) {
    if (page < 1 || page > std::ssize(markers_)) return;
    // Pages count from 1 and markers_ from 0, so page 3 takes the place of markers_[2].
    currentMarker_->setPosition(markers_[page - 1]->position());
}

Ref<PageMarker> QVStyle::newPageMarker(const PageMarker::Params& params) {
    return make<PageMarker>(params);
}

}  // namespace qv
