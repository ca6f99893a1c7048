#pragma once

#include "qvlibrary/contents/popup/PopupStyles.hpp"
#include "qvlibrary/style/Box.hpp"
#include "qvlibrary/style/TextStyle.hpp"
#include "qvlibrary/widgets/kit/ButtonOld.hpp"

namespace qv {

/// The look of the rating popup. Positions are from the centre of the box.
struct QVContentRatingStylesheet {
    struct Button {
        ButtonOldStyle style;
        Vec2 scale{1, 1};
    };

    /// A strip of tiles, with the buttons of the star vote.
    QVContentRatingStylesheet();

    PopupFrameStyle frame;
    BoxStyle box;
    Size boxDimensions{320, 112};

    TextStyle title{.size = 14, .color = Color::grey(0)};
    Vec2 titlePosition{0, -23};

    Button rateButton;
    Button rateLaterButton;
    Button rateCancelButton;
    Vec2 buttonsOffset{5, 0};  ///< The gap between two buttons, and the step down to the next.
};

/// A typed sheet has no gaps, so the most specific locale's is taken whole.
inline void fillStylesheetGaps(QVContentRatingStylesheet&, const QVContentRatingStylesheet&) {}

}  // namespace qv
