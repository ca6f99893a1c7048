#pragma once

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"
#include "qvlibrary/style/ImageStyle.hpp"

namespace game {

/// "+30" on a plate, behind the icon of what was won. It is 92 by 36, centred on its position. A
/// longer label is shrunk to `labelWidth`.
Ref<Group> newRewardPlate(const ImageStyle& icon, double amount, double labelWidth = 44);

}  // namespace game
