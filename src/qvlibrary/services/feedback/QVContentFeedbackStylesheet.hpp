#pragma once

#include "qvlibrary/contents/popup/PopupStyles.hpp"
#include "qvlibrary/style/Box.hpp"
#include "qvlibrary/style/TextStyle.hpp"

namespace qv {

/// The look of the star vote. Positions are from the centre of the box.
struct QVContentFeedbackStylesheet {
    struct BoxParams {
        Style<BoxStyle> style;
        double width = 320;
        double height = 220;
    };

    PopupFrameStyle frame;
    SpriteSheet imageSheet = kFeedbackSheet;  ///< Of the box and the stars.
    std::optional<BoxParams> boxParams;       ///< A built box, in place of the sheet's.

    TextStyle title{.size = 12, .color = Color::grey(0)};
    Vec2 titlePosition{0, -60};

    Vec2 starsPosition{0, -15};
    Vec2 starsOffset{40, 0};  ///< From one star to the next.
    TextStyle starsText{.size = 15, .color = Color::grey(0)};
    Vec2 starsTextPosition{0, 17};

    ButtonStyle later = shortPopupButton();
    Vec2 laterPosition{-65, 53};
    ButtonStyle confirmEnabled = longPopupButton();
    ButtonStyle confirmDisabled = heldDown(longPopupButton());
    Vec2 confirmPosition{65, 53};
    double pressedLabelYOffset = 3;  ///< For the two-image buttons that are made of these styles.

    /// A button that looks pressed, whether it is or not.
    static ButtonStyle heldDown(ButtonStyle button) {
        button.defaultImage = button.overImage;
        button.labelColor = Color::grey(0);
        return button;
    }
};

/// A typed sheet has no gaps, so the most specific locale's is taken whole.
inline void fillStylesheetGaps(QVContentFeedbackStylesheet&, const QVContentFeedbackStylesheet&) {}

/// The same look in another font.
QVContentFeedbackStylesheet QVContentScreeningStylesheet();

}  // namespace qv
