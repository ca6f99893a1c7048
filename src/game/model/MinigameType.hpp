/*
 * Names the three kinds of training and maps each to its stat and its text key; the text lookup
 * goes through statOf().
 */
#pragma once

#include <array>
#include <string_view>

#include "game/model/Stats.hpp"

namespace game {

/// What a workout trains, and so which gadgets boost it.
enum class MinigameType { cardio, muscle, fat };

inline constexpr std::array kMinigameTypes{MinigameType::cardio, MinigameType::muscle,
                                           MinigameType::fat};

constexpr Stat statOf(MinigameType type) {
    if (type == MinigameType::cardio) return Stat::cardio;
    return type == MinigameType::muscle ? Stat::muscle : Stat::fat;
}

// The keys must stand in the order of PerStat's members: cardio, muscle, fat.
constexpr std::string_view toText(MinigameType type) {
    return PerStat<std::string_view>{"kMinigameTypeCardio", "kMinigameTypeMuscle",
                                     "kMinigameTypeFat"}[statOf(type)];
}

}  // namespace game
