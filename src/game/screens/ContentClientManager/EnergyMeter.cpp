/*
 * Shows the energy held by a shared trials manager and drives its regeneration. Twice a second
 * while started, `updateEnergy` lets the manager catch up and then refreshes the balance and the
 * countdown. The button and the time text can be lent out, and `placeWidgets` both places them at
 * first and brings them home.
 */
#include "game/screens/ContentClientManager/EnergyMeter.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "game/screens/ContentClientManager/ContentClientManagerStylesheet.hpp"
#include "game/ui/CreditButton.hpp"
#include "game/ui/EnergyBar.hpp"
#include "game/ui/Util.hpp"
#include "qvlibrary/economy/QVTrialsManager.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

namespace styles = ContentClientManagerStylesheet;

constexpr Vec2 kTimerPlace{4, 21};

}  // namespace

EnergyMeter::EnergyMeter(Ref<QVTrialsManager> energy, const std::string& credit, Action onButton)
    : QVGameObject(GameObjectNotifications), energy_(std::move(energy)) {
    gameObject_insert(*add<EnergyBar>(energy_));

    // The maximum is read once, here, and the label keeps that copy. A balance of 7 with a maximum
    // of 10 reads "7 / 10".
    const auto showBalance = [full = energy_->getMaxTrials()](CreditButton& button,
                                                              double balance) {
        button.setLabel(fmt::format("{:.0f} / {:.0f}", balance, full));
    };
    energyCurrencyButton_ =
        add<CreditButton>(CreditButton::Params{.button = {.id = "btEnergy",
                                                          .style = styles::button::EnergyCurrency,
                                                          .labelWidth = 60,
                                                          .labelAlign = TextAlign::right,
                                                          .onRelease = std::move(onButton)},
                                               .credit = credit,
                                               .labelBuilder = showBalance});
    // Fitted once, while the label is still empty: its box of 60 sets the scale.
    if (energyCurrencyButton_->width() > 50) Util::fitLabel(*energyCurrencyButton_, 50);
    // Comes after the fitting, which measures the button's width.
    energyCurrencyButton_->setScale(1.1);
    gameObject_insert(*energyCurrencyButton_);

    put(newImage(styles::image::timeHolder), kTimerPlace.x, kTimerPlace.y);
    energyTimeText_ = newText({.style = styles::text::EnergyTimer,
                               .width = energyCurrencyButton_->width() / 2,
                               .align = TextAlign::center});
    placeWidgets();
}

void EnergyMeter::placeWidgets() {
    // Puts both back into this group and at their own places, wherever a popup had them.
    put(energyCurrencyButton_, EnergyBar::kButtonOffset.x, EnergyBar::kButtonOffset.y);
    put(energyTimeText_, kTimerPlace.x, kTimerPlace.y);
}

std::string EnergyMeter::countdown(Seconds left, Seconds period) {
    // With a period of ten minutes, 700 seconds give "10+", exactly 600 give "10:00" and 599.7
    // give "09:59". A negative time counts as zero and gives "00:00".
    if (left > period) return fmt::format("{:02}+", static_cast<int>(period / 1min));
    const auto seconds = static_cast<int>(std::max(left.count(), 0.0));
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void EnergyMeter::onStart() {
    // The first update does not wait for the timer, so the text is filled from the start.
    updateEnergy();
    startTimer(
        500ms, [this] { updateEnergy(); }, Repeat::forever);
}

void EnergyMeter::updateEnergy() {
    // Goes first, so that the balance, "FULL" and the countdown all show the energy after it has
    // regenerated.
    energy_->check();
    energyCurrencyButton_->update();
    energyTimeText_->setText(
        energy_->isMaxed() ? "FULL" : countdown(energy_->timeToUpdate(), energy_->getUpdateTime()));
}

}  // namespace game
