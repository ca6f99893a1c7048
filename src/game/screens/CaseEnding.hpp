#pragma once

#include <string>

#include "game/config/Prelude.hpp"
#include "qvlibrary/contents/Route.hpp"

namespace game {

/// Ends the current client's case: frees its slot, reports it under that analytics action, and pays
/// the trainer's coins and experience. Gives the success or the fail screen, for the caller to go
/// to. Throws when there is no current client.
[[nodiscard]] ContentConfig endCurrentCase(bool isSuccessful, const std::string& analyticsAction);

}  // namespace game
