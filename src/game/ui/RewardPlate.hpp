#pragma once

#include <optional>

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"
#include "qvlibrary/style/ImageStyle.hpp"

namespace game {

/// "+30" on a plate, behind the icon of what was won. It is 92 by 36, centred on its position.
/// Given a `fitWidth`, a longer label is shrunk to it.
Ref<Group> newRewardPlate(const ImageStyle& icon, double amount,
                          std::optional<double> fitWidth = std::nullopt);

}  // namespace game
