/*
 * Declares where promotions and remote purchases are fetched from.
 */
#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/economy/offers/QVPromo.hpp"

namespace game {

QVPromoConfig promoConfig();
QVRemoteIAPConfig remoteIAPConfig();

}  // namespace game
