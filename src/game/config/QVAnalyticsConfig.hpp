#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/analytics/QVAnalyticsConfig.hpp"

namespace game {

/// The accounts of the settings. The game has none with the engagement service.
QVAnalyticsConfig analyticsConfig();

}  // namespace game
