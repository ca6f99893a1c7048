#pragma once

#include "qvlibrary/audio/LibrarySounds.hpp"
#include "qvlibrary/style/Background.hpp"
#include "qvlibrary/widgets/buttons/ButtonStyle.hpp"

/// What the style sheets of the library's popups have in common.
namespace qv {

/// The screen's size, black at three quarters.
BackgroundStyle dimBackground();

struct PopupSounds {
    SoundRef button = kSFXButton;
    const SoundGroup* soundsGroup = &kLibrarySoundsGroup;  ///< Loaded when the popup is built.
};

/// The part of a popup's style sheet that the frame reads.
struct PopupFrameStyle {
    Style<BackgroundStyle> background = dimBackground;
    std::optional<PopupSounds> sound = PopupSounds{};
};

/// A box, a short and a long button, and the two stars.
inline const SpriteSheet kFeedbackSheet{
    "qvlibrary/QVAssets/QVContentFeedback/QVContentFeedback-sheet.png"};

/// The two buttons of that sheet, with a black label in the system font.
ButtonStyle shortPopupButton();
ButtonStyle longPopupButton();

}  // namespace qv
