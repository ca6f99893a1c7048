/*
 * Holds the looks that popups share: the dimmed backdrop and two buttons that differ only in their
 * frame names.
 */
#include "qvlibrary/contents/popup/PopupStyles.hpp"

#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace qv {
namespace {

ButtonStyle popupButton(const std::string& frames) {
    return {.sheet = kFeedbackSheet,
            .defaultImage = frames + "_notpressed",
            .overImage = frames + "_pressed",
            .fontSize = 15,
            .labelColor = PerLook{Color::grey(0), Color::grey(0, 0.75)}};
}

}  // namespace

// PopupFrameStyle stores this function rather than its result, so the screen is measured when the
// style is evaluated.
BackgroundStyle dimBackground() {
    return {.color = Color::grey(0, 0.75), .width = screenWidth(), .height = screenHeight()};
}

ButtonStyle shortPopupButton() {
    return popupButton("bt_quivoshort");
}

ButtonStyle longPopupButton() {
    return popupButton("bt_quivolong");
}

}  // namespace qv
