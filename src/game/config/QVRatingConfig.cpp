/*
 * Holds the wording of the rating dialogue, with separate buttons for putting it off and for
 * refusing, and the argument list for its custom "show" event.
 */
#include "game/config/QVRatingConfig.hpp"

namespace game {

QVRatingConfig gameRatingConfig() {
    return {.texts = {.title = "Rate Trim Tide",
                      .message = "If you enjoy playing Trim Tide please support us by taking a "
                                 "minute to rate it. Thanks!",
                      .rateButton = "Lets do it!",
                      .rateLaterButton = "Not now.",
                      .rateCancelButton = "No, thanks."},
            .customEvents = {{"show", {Json(1)}}}};
}

}  // namespace game
