/*
 * Lays the diets out in three columns and lets a press choose the client's diet. Each cell takes
 * its first look from the trainer's level and the diet the case already has. A press on an open
 * diet goes to `select`, which resets the old button, marks the new one and writes the choice to
 * the case. Diet indices count from 1 but `dietButtons_` from 0, so cells must be made once each
 * and in ascending order.
 */
#include "game/screens/ContentDietManager/DietGrid.hpp"

#include <fmt/format.h>

#include "game/config/QVAudioConfig.hpp"
#include "game/model/Case.hpp"
#include "game/model/PlayerLevelManager.hpp"
#include "game/model/Unlocks.hpp"
#include "game/screens/ContentDietManager/ContentDietManagerStylesheet.hpp"
#include "game/ui/PadlockShaker.hpp"
#include "game/ui/StateNames.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

namespace styles = ContentDietManagerStylesheet;

constexpr int kColumns = 3;

enum class DietLook { notSelected, selected, locked, count };

constexpr StateNames<DietLook> kLooks{{DietLook::notSelected, "notSelected"},
                                      {DietLook::selected, "selected"},
                                      {DietLook::locked, "locked"}};

// The client's own diet is tested first, so it shows as selected even when the trainer's level is
// below its unlock level. Otherwise the level decides, with the limit included: a diet that
// unlocks at level 5 is locked at 4 and open at 5.
DietLook lookOf(int index, int chosen) {
    if (index == chosen) return DietLook::selected;
    const bool unlocked = require<PlayerLevelManager>().getLevel() >= dietUnlockLevel(index);
    return unlocked ? DietLook::notSelected : DietLook::locked;
}

void showDiet(Group& cell, const Diet& diet) {
    cell.put(newImage(styles::sheet.frame(diet.icon)), -18, 6);
    cell.put(newText({.style = styles::DietName, .label = diet.name}), -18, -17);
    // With a step of 15 the three stats land at -15.5, -0.5 and 14.5, icon and number on the same
    // line.
    double y = -15.5;
    for (const Stat stat : kStats) {
        cell.put(newImage(styles::statIcons[stat]), 10.5, y)->setScale(0.4);
        const auto value = fmt::format("{}", diet.perDay[stat]);
        cell.put(newText({.style = styles::statTexts[stat], .label = value}), 27.5, y);
        y += 15;
    }
}

/// Gives the padlock.
Ref<DisplayObject> chainUp(Group& cell, int level) {
    cell.put(newText({.style = styles::Description,
                      .label = fmt::format("Unlocks at\nlevel {}", level),
                      .width = 76,
                      .align = TextAlign::center}),
             0, 10);
    cell.put(newImage(styles::sheet.frame("btn_center_locked_chain")), 0, -15);
    return cell.put(newImage(styles::sheet.frame("icon_shop_locked")), 0, -15);
}

}  // namespace

DietGrid::DietGrid(Ref<Case> client) : client_(std::move(client)) {
    put(newImage(styles::sheet.frame("box_currentdiet")));
    put(newText({.style = styles::DietsTitle, .label = "CURRENT DIET"}), 0, -68);
    put(newText({.style = styles::DietsSubtitle, .label = "Gains per day"}), 0, -54);
    // The loop runs until `isDietIndex` refuses the next index. Diet 5 has place 4, so its column
    // is 4 % 3 - 1 = 0, the middle one, and its row is the lower, at 46. Every place from 3 on
    // gets that same y, so a seventh diet would cover the fourth.
    for (int place = 0; isDietIndex(place + 1); ++place) {
        put(newCell(place + 1), 87 * (place % kColumns - 1), place < kColumns ? -14 : 46);
    }
}

Ref<Group> DietGrid::newCell(int index) {
    auto cell = make<Group>();
    const DietLook look = lookOf(index, client_->dietIndex());
    cell->put(newImage(styles::sheet.frame("btn_centerbackground_currentdiets")))->setScale(0.95);
    // The selected state has no handler, so pressing the current diet again plays no sound and
    // leaves the case alone.
    const auto button = newStateButton(
        {.states = {{.state = kLooks[DietLook::notSelected],
                     .style = styles::DietNotPressed,
                     .onPress = [this, index] { select(index); }},
                    {.state = kLooks[DietLook::selected], .style = styles::DietPressed},
                    {.state = kLooks[DietLook::locked], .style = styles::DietLocked}},
         .initialState = kLooks[look]});
    cell->put(button)->setScale(0.94);
    dietButtons_.push_back(button);

    if (look == DietLook::locked) {
        // The padlock exists only now, after the button, so its handler cannot stand in the list
        // of states above. The current state button is the locked one, because the button started
        // in that state.
        const auto lock = chainUp(*cell, dietUnlockLevel(index));
        button->currentStateButton()->callbacks.onPress = [this, lock] { moveLock(tweens_, lock); };
    } else {
        showDiet(*cell, dietAt(index));
    }
    return cell;
}

void DietGrid::select(int index) {
    // A client may have no valid diet yet. Without this test the subtraction below could reach
    // outside the vector. The old index must also be read before `setDietByIndex` replaces it.
    if (isDietIndex(client_->dietIndex())) {
        dietButtons_[client_->dietIndex() - 1]->setState(kLooks[DietLook::notSelected]);
    }
    dietButtons_[index - 1]->setState(kLooks[DietLook::selected]);
    client_->setDietByIndex(index);
    const bool man = client_->story().gender == Gender::male;
    require<QVAudio>().playSound(man ? sounds::DietMan : sounds::DietWoman);
}

}  // namespace game
