#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/style/StyleSheet.hpp"

namespace game {

/// The default style sheet. Its categories are empty, since every screen passes its own records.
ConfigQVStyle configQVStyle();

}  // namespace game
