#pragma once

#include <string>
#include <vector>

namespace game {

/// One of the places in which a client trains, with the credits that belong to it.
struct CaseSlot {
    int index = 1;  ///< From 1.
    std::string energyCredit;
    std::vector<std::string> shakeCredits;
};

inline constexpr int kMaxCases = 3;

/// The slot of that number, from 1 to `kMaxCases`.
CaseSlot caseSlot(int index);

}  // namespace game
