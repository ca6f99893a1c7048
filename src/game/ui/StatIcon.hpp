#pragma once

#include "engine/display/DisplayObject.hpp"
#include "game/config/Prelude.hpp"
#include "game/model/Stats.hpp"

namespace game {

/// The animated icon of a stat, which is playing already and loops without end.
Ref<DisplayObject> newStatIcon(Stat stat);

}  // namespace game
