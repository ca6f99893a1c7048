#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/model/MinigameType.hpp"

namespace game {

/// A piece that the figure wears. It has one of the two names.
struct EquipmentAttachment {
    std::string name;         ///< Looked up as "<gender>/<name>".
    std::string unissexName;  ///< Used as it stands.
    std::string slot;

    bool operator==(const EquipmentAttachment&) const = default;
};

/// A gadget: it raises the points of one type of workout. A picture that it lacks is empty.
struct Equipment {
    std::string name;  ///< Its identity.
    MinigameType minigameType = MinigameType::cardio;
    int bonus = 0;  ///< In percent.
    int lvlToUnlock = 0;
    int price = 0;
    std::string product;
    std::string description;
    std::string descriptionIcon;
    std::string icon;
    std::string shopIcon;
    std::string beforeAndAfterIcon;
    std::vector<EquipmentAttachment> attachments;

    // What the rope and tyre workouts show in place of `icon`, and the gear that they then draw.
    std::string ropeIcon;
    std::string tireIcon;
    std::string ropeImageName;
    std::string tireImageName;

    bool operator==(const Equipment&) const = default;
};

/// The gadgets of one type, in the catalogue's order.
struct EquipmentsOfType {
    MinigameType type;
    std::vector<const Equipment*> equipments;
};

namespace EquipmentData {

/// The nine gadgets, in the catalogue's order.
const std::vector<Equipment>& equipments();

/// The types come in the order of their first gadgets.
std::vector<EquipmentsOfType> getEquipmentsByType();
std::vector<const Equipment*> getEquipmentsOfType(MinigameType type);

// Null when there is no such gadget.
const Equipment* getEquipmentByProduct(std::string_view product);
const Equipment* getEquipmentByName(std::string_view name);

}  // namespace EquipmentData
}  // namespace game
