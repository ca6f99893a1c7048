#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/core/Signal.hpp"

/// What the screens tell each other.
namespace game {

/// Energy is about to be granted, with how much.
inline const Signal<double> kUpdateEnergyBar{"kUpdateEnergyBar"};

/// A video has been paid for in coins, with how many.
inline const Signal<double> kProfileProfit{"profileProfit"};

/// The coins do not cover a shake.
inline const Signal<> kShowSoftCurrencyShop{"kShowSoftCurrencyShop"};

// A gadget bundle was bought.
inline const Signal<> kBuyAllEquips{"buyAllEquips"};
inline const Signal<> kBuyAllCardioEquips{"buyAllCardioEquips"};
inline const Signal<> kBuyAllMuscleEquips{"buyAllMuscleEquips"};
inline const Signal<> kBuyAllFatlossEquips{"buyAllFatlossEquips"};

}  // namespace game
