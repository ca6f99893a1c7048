#include "game/screens/Shops/ShopPopup.hpp"

#include <algorithm>

#include "game/screens/Routes.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/economy/QVShop.hpp"
#include "qvlibrary/style/Texts.hpp"

namespace game {

ShopPopup::ShopPopup(QVContentStack& stack, Options options) : Popup(stack, std::move(options)) {}

Action ShopPopup::offer(const QVProduct& product) {
    offered_.push_back(product.name);
    return [this, &product] {
        require<QVAudio>().playSound(sounds::Button);
        awaitsStore_ = true;
        require<QVShop>().buy(&product, {.isIAP = true});
    };
}

bool ShopPopup::offers(const QVProduct& product) const {
    return std::ranges::count(offered_, product.name) > 0;
}

void ShopPopup::onOpening() {
    // Only what it sells: a late answer for a product of another shop would otherwise close it and
    // announce goods that it never sold.
    listenUntilStop(kNotificationDidBuy, [this](const QVProduct& product) {
        if (!offers(product)) return;
        awaitsStore_ = false;
        didBuy(product);
    });
    listenUntilStop(kNotificationDidNotBuy,
                    [this](const QVProduct* product) { didNotBuy(product); });
}

/// The store's own refusals name no product, so they count only while an answer is due.
void ShopPopup::didNotBuy(const QVProduct* product) {
    if (!awaitsStore_ || (product && !offers(*product))) return;
    awaitsStore_ = false;
    showFailure();
    didNotBuyShown();
}

void ShopPopup::showSuccess(const std::string& goods) {
    contentStack().pushContentAndStart(
        routes::purchasePopup,
        {.resultDescription = "Woohoo! You got:", .name = goods, .result = true});
}

void ShopPopup::showFailure() {
    contentStack().pushContentAndStart(routes::purchasePopup,
                                       {.resultDescription = "Oops... Something went wrong."});
}

void ShopPopup::addNoAdsNote(const TextStyle& style) {
    contentGroup().put(newText({.style = style, .label = "All purchases remove ADs"}), 0,
                       boxBounds().yMax - 32);
}

}  // namespace game
