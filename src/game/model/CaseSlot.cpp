/*
 * Builds a slot's credit names from its number: 2 gives "kCreditEnergySlot2", and
 * "kCreditShake1Slot2" to "kCreditShake4Slot2" for the shakes.
 */
#include "game/model/CaseSlot.hpp"

#include <fmt/format.h>

namespace game {

CaseSlot caseSlot(int index) {
    constexpr int kShakes = 4;
    CaseSlot slot{.index = index, .energyCredit = fmt::format("kCreditEnergySlot{}", index)};
    for (int shake = 1; shake <= kShakes; ++shake) {
        slot.shakeCredits.push_back(fmt::format("kCreditShake{}Slot{}", shake, index));
    }
    return slot;
}

}  // namespace game
