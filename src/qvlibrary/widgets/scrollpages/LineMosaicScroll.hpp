#pragma once

#include "qvlibrary/widgets/scrollpages/InertialScrollController.hpp"

namespace qv {

/// Scrolls freely, with inertia, between hard ends.
class LineMosaicScroll : public InertialScrollController {
public:
    struct Config {
        double scrollSize = 0;                ///< The length of the window.
        std::optional<double> startPosition;  ///< A scroll position.
        ProgressListener onEnterFrame;        ///< In each frame that places the content.
    };

    LineMosaicScroll(ScrollPagesBase& scrollPages, LineMosaic& model, const Config& config);

    /// The builder's leading edge.
    PagePlace getPositionOfBuilderInModel(int index) const { return leadingEdgeOf(index); }

    using ScrollController::setScrollDisabled;

    /// A touch on such an object also ends a glide.
    TouchListener newTouchListenerForObjects(TouchListener listener) override;

private:
    void enterFrame() override;

    Lifetime lifetime_;
};

}  // namespace qv
