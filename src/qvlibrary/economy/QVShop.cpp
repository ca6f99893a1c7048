/*
 * Decides whether a purchase is paid with credits or through the store, and sees it through to a
 * signal on the shared bus. Credits are settled inside the call. A store purchase leaves the call
 * with a timer running, and goes on when the bus reports a loaded product list, a completed
 * transaction or a cancelled one. The handler for each report first stops the timer of the wait
 * that it ends. One product can be parked in waitingProduct_ until the list arrives, and then
 * passes through the same store path from the start.
 */
#include "qvlibrary/economy/QVShop.hpp"

#include "engine/base/Console.hpp"
#include "qvlibrary/analytics/engagement/QVOmniata.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/economy/QVProducts.hpp"
#include "qvlibrary/economy/shop/QVShopTransaction.hpp"
#include "qvlibrary/economy/shop/ShopAnalytics.hpp"
#include "qvlibrary/economy/shop/ShopDialogs.hpp"

namespace qv {
namespace {

constexpr const char* kLoadingTimer = "loadingProductsTimer";
constexpr const char* kPurchaseTimer = "purchaseTransactionTimer";
constexpr const char* kRestoreTimer = "restoreModeTimer";

constexpr Millis kLoadingTimeout = 15000ms;
constexpr Millis kPurchaseTimeout = 90000ms;
constexpr Millis kRestoreTime = 10000ms;

// The indicator is cleared before the signal, so a listener that turns it on again is not
// overruled.
void didNotBuy(const QVProduct* product) {
    ShopDialogs::setBusy(false);
    sharedBus().notify(kNotificationDidNotBuy, product);
}

// Takes its own copy of the product, because the signal is sent from the dialog's callback, when
// the caller's object may be gone. The pointer that listeners get points into that callback, so
// they must not keep it.
void notAvailable(std::optional<QVProduct> product) {
    ShopDialogs::setBusy(false);
    ShopDialogs::showNotAvailable([product = std::move(product)] {
        sharedBus().notify(kNotificationProductNotAvailable, product ? &*product : nullptr);
    });
}

}  // namespace

QVShop::QVShop() : store_(require<QVShopTransaction>()) {
    init();
}

void QVShop::init() {
    auto& bus = sharedBus();
    connections_ += bus.listen(kNotificationTransactionComplete,
                               [this](const std::string& id) { transactionComplete(id); });
    connections_ +=
        bus.listen(kNotificationTransactionCancelled, [this] { transactionCancelled(); });
    connections_ +=
        bus.listen(kNotificationLoadedOnlineProducts, [this] { loadedOnlineProducts(); });
    // The engagement module is optional. Its callback looks the shop up at each call and does not
    // hold a pointer to this one.
    if (auto* engagement = findModule<QVOmniata>()) {
        engagement->getLastIAPRequestId = [] { return require<QVShop>().getLastIAPRequestId(); };
    }
    // Comes last, so that the listener for the loaded list is in place before the list is asked
    // for.
    loadProductList();
}

void QVShop::loadProductList() {
    // Without a product configuration QVProducts is not touched, and the store is asked with an
    // empty set of identifiers.
    const bool hasCatalogue = findModule<QVProductsConfig>() != nullptr;
    store_.loadOnlineProducts(hasCatalogue ? require<QVProducts>().getIAPProductsList()
                                           : StoreIdentifiers{});
}

// The order of the tests matters: null has to go first, since the others read the product, and an
// owned non-consumable is turned away before any way of paying is chosen. A product that can be
// had both through the store and for credits goes to credits, unless options.isIAP is set.
void QVShop::buy(const QVProduct* product, const BuyOptions& options) {
    if (!product) {
        notAvailable(std::nullopt);
    } else if (!product->consumable && product->alreadyBoughtProduct()) {
        ShopDialogs::showAlreadyBought();
        didNotBuy(product);
    } else if (options.isIAP ||
               (product->productIsIAP() && !product->productIsCreditPurchaseable())) {
        buyFromStore(*product, options.blockInterface);
    } else {
        buyWithCredits(*product, options);
    }
}

void QVShop::buyWithCredits(const QVProduct& product, const BuyOptions& options) {
    if (!product.hasEnoughChargedCredits()) return refuseForLackOfCredits(product, options);
    // Built before the grant and logged after it, so the entry holds what was read ahead of the
    // purchase.
    const Json params = ShopAnalytics::virtualPurchaseParams(product);
    require<QVProducts>().buyProduct(product);
    // The flag holds back this hit alone; logVirtualPurchase below runs either way.
    if (!product.disableAnalytics) ShopAnalytics::sendProductHit(product);
    sharedBus().notify(kNotificationDidBuy, product);
    ShopAnalytics::logVirtualPurchase(params);
}

void QVShop::refuseForLackOfCredits(const QVProduct& product, const BuyOptions& options) {
    // The lookup by name may give null, which the test below treats like a product that cannot be
    // offered.
    const QVProduct* offered =
        options.offerIAP ? require<QVProducts>().getProduct(*options.offerIAP) : &product;
    if (offered && offered->productIsIAP() && store_.isIAPEnabled()) {
        displayIAPOffer(*offered, {.message = options.offerMSG});
    } else {
        ShopDialogs::showNoCredits();
        // Names the product that was asked for, not the one looked up as a substitute.
        didNotBuy(&product);
    }
}

// The answer comes through a callback, so the product is captured by value and the caller's
// reference need not outlast this call.
void QVShop::displayIAPOffer(const QVProduct& product, const OfferTexts& texts) {
    ShopDialogs::showIAPOffer(texts, lifetime_.guard([this, product](bool accepted) {
        ShopAnalytics::sendIAPOfferHit(product, accepted);
        accepted ? buyFromStore(product) : didNotBuy(&product);
    }));
}

// Accepting does not settle the purchase: buyWithCredits checks the balance again at that moment
// and may still refuse or make a store offer. The options are copied along for that step.
void QVShop::displayCreditsOffer(const QVProduct& product, const OfferTexts& texts,
                                 const BuyOptions& options) {
    ShopDialogs::showCreditsOffer(texts, lifetime_.guard([this, product, options](bool accepted) {
        ShopAnalytics::sendCreditsOfferHit(product, accepted);
        accepted ? buyWithCredits(product, options) : didNotBuy(&product);
    }));
}

// There are three outcomes once the product has an identifier and purchases are enabled. A listed
// product is requested at once, a missing list is waited for, and a list without the product means
// that it is not available.
void QVShop::buyFromStore(const QVProduct& product, bool blockInterface) {
    // Has to stay ahead of the lines below, which dereference productId unchecked.
    if (!product.productId || !store_.isIAPEnabled()) return notAvailable(product);
    sharedBus().notify(kNotificationWillBuyIAP, product);
    // A purchase that waits for the list comes through here twice, so the identifier kept is that
    // of the second pass.
    lastRequestId_ = ShopAnalytics::logRequest(product, store_.getPriceInfo(*product.productId));
    // With the bypass flag the product is requested even if the store has not listed it.
    if (storeFlags().bypassOnlineProducts || store_.getOnlineProduct(*product.productId)) {
        requestPurchase(product, blockInterface);
    } else if (!store_.getOnlineProductsList()) {
        awaitProductList(product, blockInterface);
    } else {
        notAvailable(product);
    }
}

// Each wait begins after its request, so that a store that answers at once does not end it: a
// refusal at once is followed by the purchase's own time-out.

void QVShop::awaitProductList(const QVProduct& product, bool blockInterface) {
    // Stored before the request, because loadedOnlineProducts takes the product from here when the
    // list arrives.
    waitingProduct_ = product;
    loadProductList();
    timers_.startTimer(kLoadingTimer, kLoadingTimeout, [this] {
        store_.abandonLoading();
        // Emptying the slot keeps a list that arrives late from starting a purchase already
        // reported as not available.
        notAvailable(std::exchange(waitingProduct_, {}));
    });
    if (!blockInterface) ShopDialogs::setBusy(true);
}

// Relies on buyFromStore having checked productId.
void QVShop::requestPurchase(const QVProduct& product, bool blockInterface) {
    store_.purchaseProductById(*product.productId, product.subscription);
    // The timer keeps its own copy of the product, so a time-out can name it, whereas a
    // cancellation from the store cannot.
    timers_.startTimer(kPurchaseTimer, kPurchaseTimeout, [this, product] {
        store_.abandonPurchase();
        didNotBuy(&product);
    });
    if (!blockInterface) ShopDialogs::setBusy(true);
}

// The timer is stopped and the slot emptied before buying goes on, because buyFromStore may begin
// a new wait that uses both. With no product waiting, as after the load in init, nothing is
// bought.
void QVShop::loadedOnlineProducts() {
    timers_.stopTimer(kLoadingTimer);
    if (const auto waiting = std::exchange(waitingProduct_, {})) buyFromStore(*waiting);
}

// Does not check that a purchase is pending, so a completion that comes after the time-out or
// during a restore is granted too.
void QVShop::transactionComplete(const std::string& productId) {
    timers_.stopTimer(kPurchaseTimer);
    auto& products = require<QVProducts>();
    const QVProduct* product = products.getProductForId(productId);
    if (!product) {
        // An identifier unknown to the catalogue grants nothing; it is reported, and the purchase
        // ends as not bought, with a null product.
        QVErrorAnalytics::sendErrorMessage(fmt::format(
            "ERROR : QVShop : transactionComplete - product for id {} not found!", productId));
        return didNotBuy(nullptr);
    }
    // A non-consumable is granted only at a purchase count of 0, so restoring one with a count of
    // 1 does not credit it twice. Consumables are granted on every completion.
    if (product->consumable || product->getPurchaseCount() == 0) {
        products.buyProduct(*product, /*fromIAP=*/true);
        sharedBus().notify(kNotificationDidBuy, *product);
    } else {
        printText("QVShop :: WARNING :: Purchasing non consumable item more than once");
    }
    if (product->consumable) {
        // The grant above comes first, so a purchase is consumed only after it has been credited.
        store_.consumePurchase(productId);
    } else {
        ShopDialogs::setBusy(false);
    }
}

void QVShop::transactionCancelled() {
    timers_.stopTimer(kPurchaseTimer);
    didNotBuy(nullptr);
}

void QVShop::restore() {
    // The running timer doubles as the mark that a restore is under way, so a second call in that
    // time does nothing.
    if (timers_.hasTimer(kRestoreTimer)) return;
    const auto setRestoreMode = [this](bool on) {
        ShopDialogs::setBusy(on);
        store_.setLogAsRestore(on);
    };
    store_.restorePurchases();
    setRestoreMode(true);
    ShopAnalytics::logRestore();
    // Restore mode ends by the clock, not by an answer from the store.
    timers_.startTimer(kRestoreTimer, kRestoreTime, [setRestoreMode] { setRestoreMode(false); });
}

void QVShop::sellWithCredits(const QVProduct& product) {
    if (!product.hasPurchasedCredits()) return;
    require<QVProducts>().sellProduct(product);
    sharedBus().notify(kNotificationDidSell, product);
}

void QVShop::refundWithCredits(const QVProduct& product) {
    // Asks for more than sellWithCredits does: both tests have to pass. A refusal returns without
    // a signal.
    if (!product.hasPurchasedCredits() || !product.hasExtraCredits()) return;
    require<QVProducts>().refundProduct(product);
    sharedBus().notify(kNotificationDidRefund, product);
}

void QVShop::unlockProduct(const QVProduct& product) {
    require<QVProducts>().purchaseCreditsForProduct(product);
}

std::optional<std::string> QVShop::getLocalizedIAPPrice(const QVProduct& product) {
    // A product without a store identifier gives nothing, and does not cause a list to be
    // requested.
    return product.productId ? getLocalizedIAPPrice(*product.productId) : std::nullopt;
}

std::optional<std::string> QVShop::getLocalizedIAPPrice(const std::string& productId) {
    // The result is looked up right after the request, so a caller that gets nothing should ask
    // again once the list has loaded. Each call made while the list is absent requests it again.
    if (!store_.getOnlineProductsList()) loadProductList();
    const StoreProduct* listed = store_.getOnlineProduct(productId);
    // Empty both for a product that is not listed and for a listed one that carries no price text.
    return listed ? listed->localizedPrice : std::nullopt;
}

// Unlike the price text, this does not request a missing list.
std::optional<double> QVShop::getLocalizedIAPPriceValue(const QVProduct& product) const {
    return product.productId ? store_.getPrice(*product.productId) : std::nullopt;
}

void QVShop::logIAPPurchase(const std::string& productId, bool isRestore) const {
    ShopAnalytics::sendPurchaseHits(productId, isRestore);
}

}  // namespace qv
