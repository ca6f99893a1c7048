/*
 * Trades with the phone's host by named events: requests are dispatched to it, and its answers
 * arrive as other events, decoded here into products and transactions. Call init first, since it
 * connects the listeners that receive those answers.
 */
#include "qvlibrary/economy/stores/IAPWrapper.hpp"

#include "engine/base/NamedEvents.hpp"

namespace qv {
namespace {

using namespace windowsPhoneIAP;

void tellHost(const char* name, const Json& event = Json::object()) {
    require<NamedEvents>().dispatch(name, event);
}

std::vector<StoreProduct> productsOf(const Json& event) {
    std::vector<StoreProduct> products;
    for (const Json& product : asList(field(event, "products"))) {
        products.push_back(StoreProduct::fromJson(product));
    }
    return products;
}

}  // namespace

void IAPWrapper::init(const std::string&, TransactionListener listener) {
    auto& events = require<NamedEvents>();
    onTransaction_ = events.listen(kTransactionEvent, [listener](const Json& event) {
        listener(StoreTransaction::fromJson(field(event, "transaction")));
        return Json();
    });
    onProducts_ = events.listen(kLoadedProductsEvent, [this](const Json& event) {
        callIfSet(productsListener_, productsOf(event));
        return Json();
    });
    // Sent last, so that an answer the host gives at once already finds both listeners connected.
    tellHost(kCallInitStore);
}

// One listener is kept, so a second load replaces the first one's, and any later list goes to the
// newest.
void IAPWrapper::loadProducts(const StoreIdentifiers&, ProductsListener listener) {
    productsListener_ = std::move(listener);
    tellHost(kCallLoadOnlineProducts);
}

void IAPWrapper::purchase(const StoreIdentifiers& identifiers) {
    for (const std::string& id : identifiers) {
        // The id is captured by copy because the caller's list may be gone when the timer fires.
        timers_.startTimer(0ms, [id] { tellHost(kCallPurchaseProduct, {{"productId", id}}); });
    }
}

void IAPWrapper::restore() {
    timers_.startTimer(0ms, [] { tellHost(kCallRestorePurchases); });
}

void IAPWrapper::finishTransaction(const StoreTransaction& transaction) {
    tellHost(kCallFinishTransaction, {{"productId", transaction.productIdentifier}});
}

}  // namespace qv
