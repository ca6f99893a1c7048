#pragma once

#include <string>
#include <vector>

#include "game/model/Stats.hpp"

namespace game {

struct Diet {
    std::string name;
    std::string icon;
    Stats perDay;
};

using DietTable = std::vector<Diet>;

/// The position, from 1, of every new client's diet.
inline constexpr int kFirstDietIndex = 2;

const DietTable& DietData1();

/// The table that the tag "kDietDataFileName" named when it was first asked for; the first one for
/// any other name.
const DietTable& dietData();

/// Whether a position, from 1, is one of that table's.
bool isDietIndex(int index);

/// Throws for a position that is not.
const Diet& dietAt(int index);

}  // namespace game
