/*
 * Puts an amount that was won on the coin plate, with the given icon over its left part.
 */
#include "game/ui/RewardPlate.hpp"

#include "engine/base/Numbers.hpp"
#include "game/ui/GeneralStylesheet.hpp"
#include "game/ui/Util.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {

Ref<Group> newRewardPlate(const ImageStyle& icon, double amount, std::optional<double> fitWidth) {
    auto plate = make<Group>();
    const auto holder =
        newHolder({.style = general::holder::CoinValue, .label = "+" + formatNumber(amount)});
    plate->put(holder, 0, 0);
    // Only the label is shrunk; the plate keeps its size.
    if (fitWidth) Util::fitToWidth(*holder->label(), *fitWidth);
    plate->put(newImage(icon), -26, -1)->setScale(0.85);
    return plate;
}

}  // namespace game
