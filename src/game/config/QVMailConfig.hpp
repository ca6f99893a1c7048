#pragma once

#include "engine/native/Popups.hpp"
#include "game/config/Prelude.hpp"

namespace game {

struct QVMailConfig {
    QVMailConfig();

    Mail Feedback;  ///< Ends with the facts of the build and the device.
};

}  // namespace game
