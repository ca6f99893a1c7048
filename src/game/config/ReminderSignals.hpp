#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/core/Signal.hpp"

namespace game {

/// Posted on suspend, once the old reminders are cancelled: whoever has one schedules it now.
inline const Signal<> kScheduleLocalNotifications{"kScheduleLocalNotifications"};

}  // namespace game
