/*
 * Lists all medals from top to bottom, earned ones with emblem and title and the others dimmed.
 * The constructor compares each medal's level with the player's and passes on whether the medal
 * before it was earned, which singles out the next one to reach. The experience bar and the coin
 * button are borrowed for the popup's lifetime and returned through the callback in onClosed().
 */
#include "game/screens/ContentMedals/ContentMedals.hpp"

#include <fmt/format.h>

#include "game/model/PlayerLevelManager.hpp"
#include "game/screens/ContentMedals/ContentMedalsStylesheet.hpp"
#include "game/ui/CreditButton.hpp"
#include "game/ui/ExperienceBar.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/Texts.hpp"

namespace game {
namespace {

namespace styles = ContentMedalsStylesheet;

constexpr double kRowPitch = 52;

Ref<Group> newRow(const Ref<DisplayObject>& emblem, const std::string& text) {
    auto row = make<Group>();
    row->put(newImage(styles::section))->setScale(0.9);
    row->put(emblem, -108, 0);
    row->put(
        newText({.style = styles::Award, .label = text, .width = 200, .align = TextAlign::center}),
        23, 0);
    return row;
}

Ref<Group> newEarnedRow(const MedalInfo& medal) {
    return newRow(newImage(styles::sheet.frame(medal.imageName)), medal.title);
}

Ref<Group> newLockedRow(const MedalInfo& medal, bool isNext) {
    auto row = newRow(newText({.style = styles::QuestionMark, .label = "?"}),
                      isNext ? fmt::format("Reach level {} to\nunlock this medal", medal.level)
                             : std::string(19, '?'));
    row->setAlpha(0.5);
    return row;
}

}  // namespace

ContentMedals::ContentMedals(QVContentStack& stack, MedalsPopupParams params)
    : Popup(stack, {.box = {300, 370}, .boxY = 15, .backKey = BackKey::passes}),
      params_(std::move(params)) {
    borrow(params_.expBar);
    borrow(params_.softCurrencyButton);
    addTitle("MEDALS");

    const int level = require<PlayerLevelManager>().getLevel();
    // The first row's centre lies 54 below the box's top edge, and six rows put the last one 5 *
    // 52 = 260 further down.
    double y = boxBounds().yMin + 54;
    // Starts as true so that a player without medals sees the first one as next. The medals must
    // come in rising order of level: with levels 2, 5, 9 and 12 and a player at 5, only the row
    // for 9 is marked as next.
    bool earnedSoFar = true;
    for (const MedalInfo& medal : PlayerLevelManager::getMedalsInfo()) {
        const bool earned = medal.level <= level;
        contentGroup().put(earned ? newEarnedRow(medal) : newLockedRow(medal, earnedSoFar), 0, y);
        earnedSoFar = earned;
        y += kRowPitch;
    }
    addCloseButton();
}

void ContentMedals::onClosed() {
    callIfSet(params_.callback, params_.expBar, params_.softCurrencyButton);
}

}  // namespace game
