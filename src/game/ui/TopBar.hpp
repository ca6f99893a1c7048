#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"

/// The three places along the top edge, which are the same on every screen.
namespace game::topBar {

inline constexpr double kHeight = 44;

inline double y() {
    return screenTop() + kHeight / 2;
}

/// For a round button.
inline Vec2 left() {
    return {screenLeft() + 24, y() + 1};
}

/// For the experience bar.
inline Vec2 middle() {
    return {centerX() - 32, y()};
}

/// For the coins.
inline Vec2 right() {
    return {screenRight() - 56, y() + 1};
}

}  // namespace game::topBar
