#pragma once

#include <array>

#include "game/config/Prelude.hpp"
#include "game/config/ProductNames.hpp"
#include "game/model/CaseSlot.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace game {

/// A place on the gym's floor.
struct SlotData {
    CaseSlot slot;
    double x = 0;  ///< Of the figure's feet.
    double y = 0;
    double scale = 1;
    double tatameScale = 1;
    const char* product = nullptr;  ///< Bought for each new client; null for the free slot.
};

/// Left, right and centre, in the order of their numbers.
inline std::array<SlotData, kMaxCases> SlotsData() {
    const double aside = 0.34 * screenWidth();
    const double back = screenBottom() - 0.2 * screenHeight() - 10;
    const double front = screenBottom() - 0.1 * screenHeight() - 10;
    return {{{caseSlot(1), centerX() - aside, back, 0.5, 0.8, kProductAdditionalSlot},
             {caseSlot(2), centerX() + aside, back, 0.5, 0.8, kProductAdditionalSlot},
             {caseSlot(3), centerX(), front, 0.7}}};
}

}  // namespace game
