/*
 * Connects the shop to the current store's billing module: it loads the online products, starts
 * purchases and restores, and turns the outcomes into notifications. Transactions come back
 * through the callback registered in `init` and go to `handle`, which notifies, updates the
 * dialogs and then finishes them. A request the module cannot take ends in `refuse`. Prices come
 * from the last product list that was not empty, so there are none before it arrives.
 */
#include "qvlibrary/economy/shop/QVShopTransaction.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/base/Console.hpp"
#include "qvlibrary/analytics/attribution/QVAppTracker.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"
#include "qvlibrary/core/device/QVConfigSelectorByStore.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/economy/QVShop.hpp"
#include "qvlibrary/economy/shop/ShopAnalytics.hpp"
#include "qvlibrary/economy/shop/ShopDialogs.hpp"
#include "qvlibrary/economy/stores/StoreModules.hpp"

namespace qv {
namespace {

using QVConfigSelectorByStore::getCurrentStore;

constexpr Millis kFailureDelay = 100ms;
constexpr double kMicrosPerUnit = 1'000'000;

/// The stores whose purchases are restored at every start.
constexpr std::array<Store, 0> kRestoreAtStart{};

/// The letters after "currency=".
std::optional<std::string> currencyOf(const std::string& locale) {
    constexpr std::string_view kMark = "currency=";
    const auto mark = locale.find(kMark);
    if (mark == std::string::npos) return std::nullopt;
    std::string code = locale.substr(mark + kMark.size());
    // Cuts at the first character that is not a letter: "en_US@currency=USD;x" leaves "USD;x" and
    // then "USD". The `unsigned char` matters because `isalpha` is undefined for negative values.
    code.erase(std::ranges::find_if(code, [](unsigned char c) { return !std::isalpha(c); }),
               code.end());
    if (code.empty()) return std::nullopt;
    return code;
}

void postCancelled() {
    sharedBus().notify(kNotificationTransactionCancelled);
}

}  // namespace

QVShopTransaction::QVShopTransaction() {
    ensure(findModule<QVStore>(), "ERROR : QVShopTransaction - QVStore not found!");
    // The attribution tracker starts with the store layer, so that it hears of the install and
    // not only of the first purchase.
    require<QVAppTracker>();
    // Must precede `init`, which loads one of these modules.
    defineStoreModules();
    init();
}

// Runs at construction and again after each refusal, when it replaces `module_` and registers the
// callback anew.
void QVShopTransaction::init() {
    module_ = loadStoreModule();
    // Requires a current store, which is what `isIAPEnabled` tests for.
    const Store store = *getCurrentStore();
    QVSafeCall::safeCall([&] {
        module_->init(std::string(toText(store)),
                      lifetime_.guard([this](const StoreTransaction& done) { handle(done); }));
    });
    // The list is empty, so no store is restored here. A store added to it would be restored at
    // every `init`, including the one in `refuse`.
    if (std::ranges::count(kRestoreAtStart, store) > 0) module_->restore();
}

bool QVShopTransaction::isIAPEnabled() const {
    return getCurrentStore().has_value();
}

void QVShopTransaction::loadOnlineProducts(const StoreIdentifiers& identifiers) {
    // A request made while another is pending is dropped, not queued.
    if (loading_) return;
    if (identifiers.empty()) {
        printText("Warning :: QVProducts :: Trying to load online IAP with empty list");
        return;
    }
    // Set before the call, so that a module that answers immediately has its answer clear the flag
    // and not precede it.
    loading_ = true;
    module_->loadProducts(identifiers,
                          lifetime_.guard([this](const auto& listed) { productsLoaded(listed); }));
}

void QVShopTransaction::productsLoaded(const std::vector<StoreProduct>& products) {
    // Cleared for an empty answer too, so that loading can be tried again; the earlier list then
    // stays in use.
    loading_ = false;
    if (products.empty()) return;
    // Starts a new list, so products missing from this answer are gone. If an identifier occurs
    // twice, the later product wins.
    ProductList& list = onlineProductList_.emplace();
    for (const StoreProduct& product : products)
        list[product.productIdentifier] = product;
    sharedBus().notify(kNotificationLoadedOnlineProducts);
}

// The pointer is good only until the next list arrives, since `productsLoaded` destroys the old
// one; don't keep it.
const StoreProduct* QVShopTransaction::getOnlineProduct(const std::string& productId) const {
    if (!onlineProductList_) return nullptr;
    const auto found = onlineProductList_->find(productId);
    return found == onlineProductList_->end() ? nullptr : &found->second;
}

std::optional<double> QVShopTransaction::getPrice(const std::string& productId) const {
    const StoreProduct* product = getOnlineProduct(productId);
    if (!product) return std::nullopt;
    // The price in micros is scaled to units: 4,990,000 gives 4.99.
    if (storeFlags().google && product->priceAmountMicros) {
        return *product->priceAmountMicros / kMicrosPerUnit;
    }
    return storeFlags().apple ? product->price : std::nullopt;
}

PriceInfo QVShopTransaction::getPriceInfo(const std::string& productId) const {
    PriceInfo info{.price = getPrice(productId)};
    const StoreProduct* product = getOnlineProduct(productId);
    if (product && storeFlags().google) {
        info.currencyCode = product->priceCurrencyCode;
    } else if (product && storeFlags().apple) {
        const std::string locale = product->priceLocale.value_or("");
        info.currencyCode = currencyOf(locale);
        // A product without a locale is searched as empty text, so it is reported here as well. A
        // product that isn't loaded gets no report, only an empty price and currency.
        if (!info.currencyCode) {
            QVErrorAnalytics::sendErrorMessage(fmt::format(
                "Failed to find currencyCode in '{}' for product '{}'", locale, productId));
        }
    }
    return info;
}

void QVShopTransaction::purchaseProductById(const std::string& productId, bool isSubscription) {
    if (!module_->canMakePurchases()) {
        refuse("QVShopTransaction Unavailable Purchase Description");
    } else if (isSubscription) {
        module_->purchaseSubscription({productId});
    } else {
        module_->purchase({productId});
    }
}

void QVShopTransaction::restorePurchases() {
    if (module_->canMakePurchases()) {
        module_->restore();
    } else {
        refuse("QVShopTransaction Unavailable Restore Description");
    }
}

// Ends the request for listeners as a cancellation, then loads the store module again, so that the
// next request asks a newly initialised one.
void QVShopTransaction::refuse(const std::string& messageKey) {
    ShopDialogs::showStoreUnavailable(messageKey);
    postCancelled();
    init();
}

void QVShopTransaction::consumePurchase(const std::string& productId) {
    // On success the busy state is left for `handle` to clear when the `consumed` transaction
    // arrives.
    if (!module_->consumePurchase(productId)) ShopDialogs::setBusy(false);
}

void QVShopTransaction::handle(const StoreTransaction& transaction) {
    using enum StoreTransaction::State;
    const auto state = transaction.state;
    if (state == purchased || state == restored) {
        // `logAsRestore_` makes a plain purchase be logged as a restore; the notification is the
        // same either way.
        complete(transaction.productIdentifier, state == restored || logAsRestore_);
    } else if (state == failed && (platform().ios || storeFlags().google)) {
        // The explanation below is called at once, while the cancelled notification waits 100 ms.
        // A failure elsewhere than on iOS or Google's store skips both and, if flagged as an
        // error, is posted as cancelled straight away.
        timers_.startTimer(kFailureDelay, postCancelled);
        QVSafeCall::safeCall([&] { explainFailure(transaction); });
    } else if (state == cancelled || transaction.isError) {
        postCancelled();
    } else if (state == consumed) {
        ShopDialogs::setBusy(false);
    }
    // Reached in every state, and after a purchase has been announced, so listeners hear of it
    // before the store is told that it is finished.
    module_->finishTransaction(transaction);
}

void QVShopTransaction::complete(const std::string& productId, bool isRestore) const {
    // Sent first and outside the guarded call, so that announcing the purchase doesn't depend on
    // the logging below.
    sharedBus().notify(kNotificationTransactionComplete, productId);
    QVSafeCall::safeCall([&] {
        const auto& shop = require<QVShop>();
        ShopAnalytics::logPurchase(productId, getPriceInfo(productId), shop.getLastIAPRequestId(),
                                   isRestore);
        shop.logIAPPurchase(productId, isRestore);
    });
}

void QVShopTransaction::explainFailure(const StoreTransaction& transaction) {
    // For other stores this is empty, which equals neither code, so they get the general failure
    // dialog. On Google's store, a user's own cancellation shows no dialog.
    const auto googleError = storeFlags().google ? transaction.errorType : std::nullopt;
    if (googleError == GoogleBillingPlugin::kItemAlreadyOwned) {
        ShopDialogs::showAlreadyOwned();
    } else if (googleError != GoogleBillingPlugin::kUserCancelled) {
        ShopDialogs::showFailure(transaction.errorString);
    }
}

}  // namespace qv
