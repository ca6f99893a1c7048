#include "game/ui/EnergyBar.hpp"

#include <algorithm>

#include "game/config/GameObjectNotifications.hpp"
#include "game/ui/GameSignals.hpp"
#include "game/ui/GeneralStylesheet.hpp"
#include "qvlibrary/economy/QVTrialsManager.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/widgets/bars/QVLoadingBar.hpp"

namespace game {

EnergyBar::EnergyBar(Ref<const QVTrialsManager> energy)
    : QVGameObject(GameObjectNotifications), energy_(std::move(energy)) {
    bar_ = add<QVLoadingBar>(QVLoadingBar::Params{
        .initialValue = energy_->getCurrentTrials(),
        .maxValue = std::max(energy_->getCurrentTrials(), energy_->getMaxTrials()),
        .x = 0,
        .y = 0,
        .backgroundImage = general::sheet.frame("bar_background"),
        .fillImages = {{general::sheet.frame("bar_fill"), 1, kLoadingBarAnimationScale}},
        .foregroundImage = general::sheet.frame("bar_foreground"),
        .maxXScale = 3.82,
        .fillAnchorX = 0,
        .fillOffsetX = -34,
        .fillOffsetY = 1,
        .speed = 0.05});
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
