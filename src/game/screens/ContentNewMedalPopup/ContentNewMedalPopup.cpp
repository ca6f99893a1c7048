/*
 * Congratulates the player on a medal while holding an experience bar lent by the caller. The
 * constructor borrows the bar and lays out the texts, the picture and "OK!"; opening plays the
 * medal sound, and closing hands the same bar back through the callback. The parameters are
 * therefore kept for the popup's whole life.
 */
#include "game/screens/ContentNewMedalPopup/ContentNewMedalPopup.hpp"

#include "game/model/PlayerLevelManager.hpp"
#include "game/screens/ContentNewMedalPopup/ContentNewMedalPopupStylesheet.hpp"
#include "game/ui/ExperienceBar.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

namespace styles = ContentNewMedalPopupStylesheet;

constexpr Size kBox{300, 200};
constexpr double kOkScale = 1.2;

// Both kinds of line wrap at 0.8 * 300 = 240, so they stay inside the box.
Ref<LineSpacedText> newLines(const TextStyle& style, const std::string& text, double spacing) {
    return newLineSpacedText({.text = {.style = style,
                                       .label = text,
                                       .width = 0.8 * kBox.width,
                                       .align = TextAlign::center},
                              .lineSpacing = spacing});
}

}  // namespace

// `params` has been moved from by the time the body runs, so the body must read `params_`.
ContentNewMedalPopup::ContentNewMedalPopup(QVContentStack& stack, NewMedalPopupParams params)
    : Popup(stack, {.box = kBox}), params_(std::move(params)) {
    borrow(params_.expBar);
    contentGroup().put(newText({.style = styles::Title, .label = "Congratulations!"}), 0, -68);
    contentGroup().put(newLines(styles::Message, "You earned a new medal!", 18), 0, -42);
    // Without a medal the popup still opens, with the congratulations and "OK!" alone.
    if (params_.medalInfo) addMedal(*params_.medalInfo);

    const auto ok = newButton({.style = general::button::Yes, .label = "OK!", .onRelease = [this] {
                                   closeButtonEvent();
                               }});
    contentGroup().put(ok, 0, 59)->setScale(kOkScale);
}

void ContentNewMedalPopup::addMedal(const MedalInfo& medal) {
    contentGroup().put(newImage(styles::sheet.frame(medal.imageName)), -105, 4)->setScale(1.2);
    contentGroup().put(newLines(styles::MedalName, medal.title, 15), 27, 1);
}

void ContentNewMedalPopup::onOpening() {
    require<QVAudio>().playSound(sounds::NewMedal);
}

// The lender takes its bar back here, so a callback that is set must run even when no medal was
// shown.
void ContentNewMedalPopup::onClosed() {
    callIfSet(params_.callback, params_.expBar);
}

}  // namespace game
