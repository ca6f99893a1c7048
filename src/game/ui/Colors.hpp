/*
 * A palette of compile-time constants, with channels from 0 to 1; being inline, each is one object
 * across all the sources that include it.
 */
#pragma once

#include "engine/base/Color.hpp"
#include "game/config/Prelude.hpp"

namespace game::Colors {

inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{1, 1, 1};
// The fourth value is the opacity, here one half.
inline constexpr Color BlackTransparent{0, 0, 0, 0.5};
// Given in bytes, unlike its neighbours.
inline constexpr Color Box = Color::bytes(27, 28, 40);
inline constexpr Color Red{0.996, 0, 0};
inline constexpr Color Blue{0, 0.847, 1};
inline constexpr Color Yellow{0.984, 0.992, 0.008};
inline constexpr Color YellowCoins{0.992, 0.945, 0};
inline constexpr Color BlueEnergy{0.067, 1, 1};
inline constexpr Color LightGreen{0.008, 0.91, 0.075};
inline constexpr Color DarkGreen{0.008, 0.478, 0.055};
// One level serves red, green and blue alike.
inline constexpr Color Grey = Color::grey(0.561);
inline constexpr Color Orange{1, 0.5, 0.008};
inline constexpr Color LightGrey = Color::grey(0.761);
inline constexpr Color OrangeWorkout{1, 0.824, 0};
inline constexpr Color GreenGadgets{0.192, 1, 0};
inline constexpr Color PurpleDiets{0.851, 0, 1};

}  // namespace game::Colors
