#pragma once

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"
#include "qvlibrary/style/Texts.hpp"

namespace game {

/// A plate with a screen's title over a line about it, placed between the back button and the
/// coins.
Ref<Group> newScreenHeading(const TextParams& title, const TextParams& line);

}  // namespace game
