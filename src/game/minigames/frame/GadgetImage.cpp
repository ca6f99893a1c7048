/*
 * Goes through the client's gadgets in list order and takes the first picture name that is not
 * empty.
 */
#include "game/minigames/frame/GadgetImage.hpp"

#include "game/model/Case.hpp"

namespace game {

std::optional<std::string> gadgetImage(const Case& client, std::string Equipment::*imageName) {
    for (const Equipment& gadget : client.config().equipments) {
        if (!(gadget.*imageName).empty()) return gadget.*imageName;
    }
    return std::nullopt;
}

}  // namespace game
