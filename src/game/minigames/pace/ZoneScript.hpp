#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/time/Duration.hpp"
#include "game/config/Prelude.hpp"

namespace game {

/// One even move of the pace bar's green zone, to one of two targets.
struct ZoneStep {
    Millis delay{};
    Millis time{};
    std::optional<double> x;       ///< Of the zone's middle, from the bar's.
    std::optional<double> xScale;  ///< Of the zone's first width, which covers the whole track.
};

/// Played in order, after which its last steps repeat for ever.
using ZoneScript = std::span<const ZoneStep>;

inline constexpr std::size_t kTransitionLoopAmount = 2;

}  // namespace game
