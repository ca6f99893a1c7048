/*
 * Shows a credit's balance on a button, read afresh at the start and after each purchase signal,
 * through the caller's label builder if there is one.
 */
#include "game/ui/CreditButton.hpp"

#include "qvlibrary/economy/QVCredits.hpp"
#include "qvlibrary/economy/ShopSignals.hpp"

namespace game {

CreditButton::CreditButton(Params params)
    : WidgetButton(getButtonOptions(params.button)),
      QVGameObject(std::move(params.gameObjectNotifications)),
      credit_(std::move(params.credit)),
      labelBuilder_(std::move(params.labelBuilder)) {}

void CreditButton::update() {
    const double balance = require<QVCredits>().getCredits(credit_);
    if (labelBuilder_) {
        // The builder gets the button itself and sets the label on its own.
        labelBuilder_(*this, balance);
    } else {
        setLabel(balance);
    }
}

void CreditButton::onStart() {
    update();
    listenUntilStop(kNotificationDidBuy, [this] { update(); });
}

}  // namespace game
