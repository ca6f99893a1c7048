#include "game/ui/EnergyBar.hpp"

#include <algorithm>

#include "game/config/GameObjectNotifications.hpp"
#include "game/ui/GameSignals.hpp"
#include "game/ui/Gauge.hpp"
#include "game/ui/GeneralStylesheet.hpp"
#include "qvlibrary/economy/QVTrialsManager.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {

EnergyBar::EnergyBar(Ref<const QVTrialsManager> energy)
    : QVGameObject(GameObjectNotifications), energy_(std::move(energy)) {
    const double balance = energy_->getCurrentTrials();
    bar_ = put(newGauge(balance, std::max(balance, energy_->getMaxTrials()), -34));
    put(newImage(general::image::energyIcon), -42, -1);
}

void EnergyBar::update(double comingEnergy) {
    const double balance = energy_->getCurrentTrials() + comingEnergy;
    const double full = energy_->getMaxTrials();
    bar_->stop();
    bar_->setPercent(balance >= full ? 1 : balance / full, true);
}

void EnergyBar::onStart() {
    listenUntilStop(kUpdateEnergyBar, [this](double amount) { update(amount); });
}

void EnergyBar::onStop() {
    bar_->stop();
}

}  // namespace game
