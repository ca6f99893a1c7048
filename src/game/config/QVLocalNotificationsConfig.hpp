#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/services/notifications/QVLocalNotificationsConfig.hpp"

namespace game {

/// The reminders. An alert's "%s" stands for a client's name.
QVLocalNotificationsConfig localNotificationsConfig();

}  // namespace game
