/*
 * Sets up the general pack shop for energy: its rows, how much energy a product gives, and what a
 * watched video pays. Both a purchase and a video's end finish the screen and show a result.
 * Stopping then hands the close callback on to run later.
 */
#include "game/screens/ContentEnergyShop/ContentEnergyShop.hpp"

#include <fmt/format.h>

#include "engine/time/Frames.hpp"
#include "game/config/ProductNames.hpp"
#include "game/screens/Shops/Deliveries.hpp"
#include "game/ui/GeneralStylesheet.hpp"

namespace game {
namespace {

constexpr PackRow energyShopData[] = {{kProductEnergyPackIncentivizedReward, true},
                                      {kProductEnergyPack1},
                                      {kProductEnergyPack2},
                                      {kProductEnergyPack3},
                                      {kProductEnergyPack4}};

// Both the payment and the success message use this value, so the player is told what was given.
constexpr double kVideoEnergy = 2;

double energyOf(const QVProduct& product) {
    return energyValueOf(product.name);
}

std::string energyText(double energy) {
    return fmt::format("{} Energy", energy);
}

// The action holds its own Ref to the trials manager. When there is no manager, a video pays
// nothing and the action still runs without harm.
Action videoPayment(Ref<QVTrialsManager> energy) {
    return [energy = std::move(energy)] {
        if (energy) giveEnergy(*energy, kVideoEnergy);
    };
}

}  // namespace

ContentEnergyShop::ContentEnergyShop(QVContentStack& stack, const EnergyShopParams& params)
    : PackShop(stack, {.header = general::image::headerBlue,
                       .title = "Get more Energy!",
                       .icon = general::image::energyIcon,
                       .rows = energyShopData,
                       .amountOf = energyOf,
                       .payForVideo = videoPayment(params.trialsManager),
                       .videoTapNeedsVideo = false,
                       .followsLoadedVideos = true}),
      closeCallback_(params.closeCallback) {}

void ContentEnergyShop::didBuy(const QVProduct& product) {
    finish();
    showSuccess(energyText(energyOf(product)));
}

void ContentEnergyShop::showResult(bool watched) {
    watched ? showSuccess(energyText(kVideoEnergy)) : showFailure();
    finish();
}

/// The stack is in the middle of a change, and the callback may well push the next screen.
void ContentEnergyShop::onStop() {
    // The exchange empties the member as it posts, so a second stop would find nothing to run.
    if (closeCallback_) require<Frames>().post(std::exchange(closeCallback_, {}));
}

}  // namespace game
