#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "game/config/ProductNames.hpp"
#include "game/model/Stats.hpp"
#include "game/ui/Colors.hpp"

namespace game {

struct Shake {
    Stat stat;
    int bonus;
    Color color;
    const char* product;
};

/// In the order of the panel's rows, and of a client's shake credits.
inline constexpr std::array<Shake, 3> ShakesData{{
    {Stat::cardio, 12, Colors::Red, kProductShake1},
    {Stat::muscle, 12, Colors::Blue, kProductShake2},
    {Stat::fat, -12, Colors::Yellow, kProductShake3},
}};

/// Null when the product is no shake.
inline const Shake* shakeByProduct(std::string_view product) {
    const auto found = std::ranges::find(ShakesData, product, &Shake::product);
    return found == ShakesData.end() ? nullptr : &*found;
}

}  // namespace game
