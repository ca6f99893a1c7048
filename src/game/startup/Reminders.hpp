#pragma once

#include "game/model/CaseServices.hpp"

namespace game {

/// Schedules one of the configured notifications, if the player allows them.
void remind(const Reminder& reminder);

/// Replaces every pending reminder, so that all count from now: the clients' own, and the two that
/// call back a player who stays away.
void rescheduleReminders();

}  // namespace game
