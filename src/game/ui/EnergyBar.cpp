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
    : QVGameObject(GameObjectNotifications),
      energy_(std::move(energy)),
      value_(energy_->getCurrentTrials()) {
    bar_ = put(newGauge(value_, std::max(value_, energy_->getMaxTrials()), -34));
    put(newImage(general::image::energyIcon), -42, -1);
}

void EnergyBar::update() {
    moveTo(std::min(energy_->getCurrentTrials() / energy_->getMaxTrials(), 1.0));
}

void EnergyBar::announce(double comingEnergy) {
    const double energy = value_ + comingEnergy;
    moveTo(energy >= kFillingEnergy ? 1 : energy / energy_->getMaxTrials());
}

void EnergyBar::moveTo(double percent) {
    bar_->stop();
    bar_->setPercent(percent, true);
}

void EnergyBar::onStart() {
    listenUntilStop(kUpdateEnergyBar, [this](double amount) { announce(amount); });
}

void EnergyBar::onStop() {
    bar_->stop();
}

}  // namespace game
