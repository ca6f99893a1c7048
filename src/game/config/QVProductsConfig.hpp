#pragma once

#include "game/config/Prelude.hpp"
#include "game/config/ProductNames.hpp"
#include "qvlibrary/economy/QVProducts.hpp"

namespace game {

/// Everything the game sells. Energy, gadgets and a shake's effect are not among a product's
/// credits: the game grants them when the shop announces the purchase.
QVProductsConfig productsConfig();

}  // namespace game
