/*
 * Declares the rating dialogue's settings, which need nothing else set up.
 */
#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/services/rating/QVRatingConfig.hpp"

namespace game {

QVRatingConfig gameRatingConfig();

}  // namespace game
