/*
 * Forwards store calls to the native billing plugin. Both kinds of purchase first pass through
 * beginPurchase, which marks the store busy; the mark is cleared by the next transaction that is
 * reported, or by abandonPurchase when the caller gives up waiting. Call init before a purchase,
 * since its callback is what receives that transaction.
 */
#include "qvlibrary/economy/stores/QVGoogleIAPv3.hpp"

#include "qvlibrary/core/Assert.hpp"

namespace qv {

using Billing = GoogleBillingPlugin;

QVGoogleIAPv3::QVGoogleIAPv3()
    : billing_(QVNativePluginLoader::loadPlugin<Billing>({Billing::kName})) {}

void QVGoogleIAPv3::init(const std::string&, TransactionListener listener) {
    billing_.call("init", &Billing::init,
                  lifetime_.guard([this, listener](const StoreTransaction& transaction) {
                      // Cleared before the listener runs, so that the listener can start the next
                      // purchase itself. Any transaction clears it, a restored one as well.
                      busy_ = false;
                      listener(transaction);
                  }));
}

void QVGoogleIAPv3::loadProducts(const StoreIdentifiers& identifiers, ProductsListener listener) {
    billing_.call("loadProducts", &Billing::loadProducts, identifiers, std::move(listener));
}

void QVGoogleIAPv3::purchase(const StoreIdentifiers& identifiers) {
    if (!beginPurchase(identifiers)) return;
    billing_.call("purchase", &Billing::purchase, identifiers.front());
}

void QVGoogleIAPv3::purchaseSubscription(const StoreIdentifiers& identifiers) {
    if (!beginPurchase(identifiers)) return;
    billing_.call("purchaseSubscription", &Billing::purchaseSubscription, identifiers.front());
}

bool QVGoogleIAPv3::beginPurchase(const StoreIdentifiers& identifiers) {
    if (busy_) return false;
    // Checked before the flag is set, so that a wrong number of products does not leave the store
    // busy.
    ensure(identifiers.size() == 1, "ERROR : QVGoogleIAPv3 : purchase - expected one product");
    busy_ = true;
    return true;
}

void QVGoogleIAPv3::restore() {
    billing_.call("restore", &Billing::restore);
}

bool QVGoogleIAPv3::consumePurchase(const std::string& productId) {
    billing_.call("consumePurchase", &Billing::consumePurchase, StoreIdentifiers{productId});
    // Says that the request was passed on, not that the product has been consumed.
    return true;
}

void QVGoogleIAPv3::finishTransaction(const StoreTransaction& transaction) {
    billing_.call("finishTransaction", &Billing::finishTransaction, transaction);
}

}  // namespace qv
