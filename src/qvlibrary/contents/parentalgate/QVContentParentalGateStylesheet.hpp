#pragma once

#include "qvlibrary/contents/popup/PopupStyles.hpp"
#include "qvlibrary/contents/popup/TitledBox.hpp"
#include "qvlibrary/widgets/kit/ButtonOld.hpp"

namespace qv {

inline const SpriteSheet kParentalGateSheet{
    "qvlibrary/QVAssets/QVContentParentalGate/QVContentParentalGate-sheet.png"};

/// Positions are from the centre of the box.
struct QVContentParentalGateStylesheet {
    /// The steps between the keypad's columns and rows, and the height of its first row.
    struct KeyOffsets {
        double xOffset = 80;
        double yOffset = 70;
        double initialY = -60;
    };

    PopupFrameStyle frame;
    TitledBoxStyle box{{220, 300}, kParentalGateSheet.frame("quivopop_logo")};

    ImageStyle answerBox = kParentalGateSheet.frame("holder_result");
    Vec2 answerPosition{40, -112};
    TextStyle answerText{kLibraryTitleFont, 22, Color::grey(0)};
    Vec2 answerTextPosition;  ///< From the centre of the answer box.

    /// Of the question's right end; the answer box's left edge when absent.
    std::optional<Vec2> questionPosition;

    ButtonOldStyle answerNumber{.sheet = kParentalGateSheet,
                                .defaultImage = "bt_number_notpressed",
                                .overImage = "bt_number_pressed",
                                .font = kLibraryTitleFont,
                                .fontSize = 20,
                                .labelYOffset = -3};
    KeyOffsets answerNumbersOffsets{55, 55, -50};

    // The erase key has its own style, or is a number key with the image; with neither, it is gone.
    std::optional<ButtonOldStyle> eraseButton;
    std::optional<ImageStyle> eraseImage = kParentalGateSheet.frame("calculatorback");

    ButtonOldStyle closeButton{.sheet = kParentalGateSheet,
                               .defaultImage = "bt_closesimple_notpressed",
                               .overImage = "bt_closesimple_pressed"};
};

}  // namespace qv
