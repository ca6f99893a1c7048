#pragma once

#include "qvlibrary/audio/SoundInfo.hpp"
#include "qvlibrary/widgets/scrollpages/InertialScrollController.hpp"

namespace qv {

/// Scrolls with inertia between elastic ends, and comes to rest with one line centred on the origin
/// of the scroll pages, like a wheel. It takes no touch while it snaps.
class LineMosaicSnapScroll : public InertialScrollController {
public:
    struct Config {
        double scrollSize = 0;                ///< The length of the window.
        std::optional<double> startPosition;  ///< A scroll position.
        ProgressListener onEnterFrame;        ///< In each frame that places the content.
        int focusedIndex = 1;
        int leftFocusOffset = 0;   ///< So many builders at the start are never focused.
        int rightFocusOffset = 0;  ///< The same at the end; the two must be equal.
        double borderOffset = 0;   ///< The elastic ends begin this much further in.
        Vec2 touchAreaOffset;
        SoundRef snapSound;  ///< For a snap that moves the content.
    };

    LineMosaicSnapScroll(ScrollPagesBase& scrollPages, LineMosaic& model, const Config& config);

    /// The centre of the builder's line.
    PagePlace getPositionOfBuilderInModel(int index) const;

    /// Snaps to that builder, or the nearest that can be focused. Ignored during a snap.
    void focusOnItem(int index);

    /// Changes when a snap begins, not while the content is dragged or glides.
    int getFocusedIndex() const { return focusedIndex_; }

    bool snappingContent() const { return snappingContent_; }

private:
    void enterFrame() override;
    bool swallowsTouches() const override { return snappingContent_; }
    void snap(std::optional<int> index);
    Range range() const;

    int focusOffset_;
    double borderOffset_;
    SoundRef snapSound_;
    int focusedIndex_;
    bool snappingContent_ = false;
};

}  // namespace qv
