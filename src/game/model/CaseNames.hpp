#pragma once

#include <array>

#include "game/model/Gender.hpp"
#include "game/model/GoalData.hpp"
#include "game/model/StoryData.hpp"

/// The texts by which a client's save names its enumerations, each in the order of its enumeration.
namespace game::caseNames {

inline constexpr std::array kGenders{toText(Gender::male), toText(Gender::female)};
inline constexpr std::array kStoryTypes{toText(StoryType::first), toText(StoryType::second),
                                        toText(StoryType::muscleGain), toText(StoryType::fatLoss),
                                        toText(StoryType::cardioGain)};
inline constexpr std::array kFavorites{"any", "cardioGainWorkout", "muscleGainWorkout",
                                       "fatLossWorkout"};

}  // namespace game::caseNames
