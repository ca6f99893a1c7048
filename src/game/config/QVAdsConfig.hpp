/*
 * Declares two builders that each return a complete configuration by value.
 */
#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/ads/QVAdsConfig.hpp"
#include "qvlibrary/ads/QVMoreGames.hpp"

namespace game {

QVAdsConfig adsConfig();
QVMoreGamesConfig moreGamesConfig();

}  // namespace game
