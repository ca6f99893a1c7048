#pragma once

#include <algorithm>

#include "engine/time/Duration.hpp"
#include "game/config/Prelude.hpp"

namespace game {

/// The tempo of rope jumping; as it stands, that of the first turn.
struct RopeTimes {
    Millis ropePeriod = 1800ms;   ///< A turn, before its random extra.
    Millis jumpDuration = 466ms;  ///< In the air.
    Millis jumpDelay = 699ms;     ///< Between the starts of two jumps, at least.

    /// The tempo that long after the workout's start.
    static constexpr RopeTimes after(Seconds elapsed) {
        const RopeTimes first;
        const double seconds = elapsed.count();
        return {std::max<Millis>(500ms, first.ropePeriod - 60ms * seconds),
                std::max<Millis>(150ms, first.jumpDuration - 10ms * seconds),
                std::max<Millis>(225ms, first.jumpDelay - 10ms * seconds)};
    }
};

}  // namespace game
