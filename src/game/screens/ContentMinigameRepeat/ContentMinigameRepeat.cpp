/*
 * Shows a fixed message with an "OK!" button. The constructor builds all of it, and the caller's
 * callback goes to `Popup` as `onClosed`, so nothing here has to run it.
 */
#include "game/screens/ContentMinigameRepeat/ContentMinigameRepeat.hpp"

#include "game/ui/GeneralStylesheet.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {

ContentMinigameRepeat::ContentMinigameRepeat(QVContentStack& stack,
                                             const MinigameRepeatParams& params)
    : Popup(stack, {.box = {300, 240}, .backKey = BackKey::passes, .onClosed = params.callback}) {
    addCloseButton();
    // The text wraps at 200 of the box's 300, which leaves 100 for the margins.
    contentGroup().put(newText({.style = general::text::Default,
                                .label = "You can't play a minigame twice in a row!",
                                .width = 200,
                                .align = TextAlign::center}),
                       0, -36);
    contentGroup().put(newButton({.style = general::button::No,
                                  .label = "OK!",
                                  .onRelease = [this] { closeButtonEvent(); }}),
                       0, 52);
}

}  // namespace game
