#pragma once

#include <numbers>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A number as the player reads it: at most 14 significant digits, and never "-0".
std::string formatNumber(double number);

/// The finite number that the whole text spells, white space aside.
std::optional<double> parseNumber(std::string_view text);

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

}  // namespace engine
