/*
 * Holds the default look of the popup: y grows downwards, so the title at -60 stands above Update
 * at 18 and Later at 62, and the scales make Update the larger one.
 */
#pragma once

#include "qvlibrary/contents/popup/PopupStyles.hpp"
#include "qvlibrary/style/TextStyle.hpp"

namespace qv {

/// Positions are from the centre of the box.
struct QVContentBlockedVersionStylesheet {
    PopupFrameStyle frame;
    ImageStyle boxImage = kFeedbackSheet.frame("box_rating");

    TextStyle title{.size = 15, .color = Color::grey(0)};
    Vec2 titlePosition{0, -60};

    ButtonStyle later = shortPopupButton();
    Vec2 laterPosition{0, 62};
    Vec2 laterScale{0.75, 0.75};

    ButtonStyle confirm = longPopupButton();
    Vec2 confirmPosition{0, 18};
    Vec2 confirmScale{1.25, 1.25};
};

}  // namespace qv
