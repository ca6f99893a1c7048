#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/analytics/interactions/QVInteractionConfig.hpp"

namespace game {

/// The feedback screen, after the second client and then after every third, until the player has
/// rated the game. It takes the content stack.
inline constexpr char kFeedbackInteraction[] = "feedbackInteraction";

/// The rate dialogue, for a player who rated an earlier version.
inline constexpr char kRateOnUpdateInteraction[] = "rateOnUpdateInteraction";

QVInteractionConfig interactionConfig();

}  // namespace game
