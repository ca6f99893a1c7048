/*
 * Builds a gauge from the energy balance at construction and, between start and stop, moves its
 * fill whenever kUpdateEnergyBar announces more energy.
 */
#include "game/ui/EnergyBar.hpp"

#include <algorithm>

#include "game/config/GameObjectNotifications.hpp"
#include "game/ui/GameSignals.hpp"
#include "game/ui/Gauge.hpp"
#include "game/ui/GeneralStylesheet.hpp"
#include "qvlibrary/economy/QVTrialsManager.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {

EnergyBar::EnergyBar(Ref<const QVTrialsManager> energy) : QVGameObject(GameObjectNotifications) {
    const double balance = energy->getCurrentTrials();
    // A balance above the maximum raises the bar's maximum with it, so 8 of 5 becomes a full bar
    // of 8.
    bar_ = put(newGauge(balance, std::max(balance, energy->getMaxTrials()), -34));
    put(newImage(general::image::energyIcon), -42, -1);
}

void EnergyBar::announce(double comingEnergy) {
    // Only the fill moves: the bar's value stays the balance it was built with.
    const double energy = bar_->value() + comingEnergy;
    bar_->stop();
    // Every target is counted from the built balance: with 1 of 5, an announcement of 2 aims at 3
    // / 5 = 0.6.
    bar_->setPercent(energy >= kFillingEnergy ? 1 : energy / bar_->maxValue, true);
}

void EnergyBar::onStart() {
    listenUntilStop(kUpdateEnergyBar, [this](double amount) { announce(amount); });
}

void EnergyBar::onStop() {
    bar_->stop();
}

}  // namespace game
