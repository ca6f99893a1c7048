#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/core/Signal.hpp"

namespace game {

/// The player has chosen a slot to play.
inline const Signal<> kCurrentCaseChosen{"kCurrentCaseChosen"};

/// One stat of a client has changed.
inline const Signal<> kCaseUpdate{"kCaseUpdate"};

/// A running client's time left, every second.
inline const Signal<Seconds> kDeadlineUpdate{"kDeadlineUpdate"};

/// A running client is ready to end, and whether with success: every second once its time is up,
/// and after an hour of diet that meets its goal. Ending it is the listener's task.
inline const Signal<bool> kDeadlineReached{"kDeadlineReached"};

}  // namespace game
