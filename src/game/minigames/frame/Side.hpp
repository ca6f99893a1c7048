#pragma once

namespace game {

/// A half of the screen.
enum class Side { left, right };

}  // namespace game
