#pragma once

#include <deque>
#include <map>

#include "game/model/CaseConfig.hpp"

namespace game {

inline constexpr char kCaseSaveFileName[] = "CaseManagerData.json";

/// What the clients' save file holds besides those in training.
struct CaseHistory {
    std::deque<CaseConfig> completedCases;  ///< The successful ones, in the order they ended.
    int photoIndex = 0;                     ///< How many photos were taken.
    int lastGoalIndex = 0;                  ///< The goal drawn last, from 1; 0 before the first.
};

/// By the number of their slot.
using CurrentCases = std::map<int, CaseConfig>;

/// The clients' save file. One of the wrong shape is reported and kept aside, and the clients that
/// can be read are kept.
class CaseSaveFile {
public:
    struct Contents {
        CurrentCases currentCases;
        CaseHistory history;
    };

    Contents read();

    /// Whether it is stored. A damaged file is not replaced before a copy of it is safe.
    bool write(const CurrentCases& currentCases, const CaseHistory& history);

private:
    bool awaitsCopy_ = false;
};

}  // namespace game
