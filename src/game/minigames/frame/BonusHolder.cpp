/*
 * Adds up the bonus of the gadgets the client owns while laying out their icons, then writes the
 * sum on the plate and moves the group into the corner. It is all done once, on construction, so a
 * gadget gained later does not show.
 */
#include "game/minigames/frame/BonusHolder.hpp"

#include <fmt/format.h>

#include "game/minigames/frame/MinigameStylesheet.hpp"
#include "game/model/Case.hpp"
#include "game/ui/Util.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {
namespace {

constexpr double kMargin = 5;
constexpr double kLabelWidth = 30;
constexpr Vec2 kFirstIcon{-22, -10};
constexpr double kIconSpacing = 52;
constexpr double kIconScale = 0.7;

// A gadget with no icon of its own has one for tires and one for rope; workouts other than tires
// get the rope one.
const std::string& iconOf(const Equipment& gadget, Workout workout) {
    if (!gadget.icon.empty()) return gadget.icon;
    return workout == Workout::tires ? gadget.tireIcon : gadget.ropeIcon;
}

}  // namespace

BonusHolder::BonusHolder(const Case& client, const MinigameInfo& minigame) {
    const auto holder = put(newHolder({.style = MinigameStylesheet::EquipmentsBonus}), 0, 0);

    // Three icons stand at -22, 30 and 82, owned or not.
    double x = kFirstIcon.x;
    for (const Equipment* gadget : EquipmentData::getEquipmentsOfType(minigame.gadgetType)) {
        const auto frame = MinigameStylesheet::sheet.frame(iconOf(*gadget, minigame.workout));
        const auto icon = put(newImage(frame), x, kFirstIcon.y);
        icon->setScale(kIconScale);
        if (client.hasEquipment(gadget->name)) {
            totalBonus_ += gadget->bonus;
        } else {
            icon->setFillColor(Colors::Black);
        }
        x += kIconSpacing;
    }

    holder->setValue(fmt::format("+{}%", totalBonus_));
    // Has to follow setValue, because the width to fit depends on the text.
    Util::fitToWidth(*holder->label(), kLabelWidth);

    const Size plate = holder->background()->size();
    // The group's origin is the middle of the plate, hence the halves: a plate 100 wide has its
    // centre 55 from the right edge.
    setPosition(screenRight() - kMargin - plate.width / 2,
                screenTop() + kMargin + plate.height / 2);
}

}  // namespace game
