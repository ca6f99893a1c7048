/*
 * Gives the one StoreStandIn four fronts: the Apple, Google and Amazon plug-ins and the named
 * calls of the Windows phone. Calls go on to the store nearly unchanged, and the fronts keep no
 * state. They differ mainly in how a transaction is told to the game, which is settled by the
 * listener that each passes to the store's init, and in when a product is consumed.
 */
#include "desktop/standins/store/StoreFronts.hpp"

#include "desktop/standins/WindowsPhoneHost.hpp"
#include "desktop/standins/store/StoreStandIn.hpp"
#include "engine/base/Runtime.hpp"
#include "qvlibrary/economy/QVProducts.hpp"

namespace desktop {

using namespace engine;

namespace {

using State = StoreTransaction::State;

// Looked up at each use, so the fronts can be built without the store.
StoreStandIn& store() {
    return require<StoreStandIn>();
}

bool isAlreadyOwned(const StoreTransaction& transaction) {
    return transaction.errorType == GoogleBillingPlugin::kItemAlreadyOwned;
}

/// Apple and the Windows phone hand over again, for free, what is owned already.
StoreTransaction repurchased(const StoreTransaction& transaction) {
    if (!isAlreadyOwned(transaction)) return transaction;
    // A new transaction with just the state and the product, so nothing of the error is carried
    // along. Other failures pass through unchanged.
    return {State::purchased, transaction.productIdentifier};
}

class AppleFront : public AppleStorePlugin {
public:
    bool canMakePurchases() const override { return store().canMakePurchases; }

    void init(const std::string&, TransactionListener listener) override {
        // The listener is captured by copy, because the store calls it after init has returned.
        store().init([listener](const StoreTransaction& done) { listener(repurchased(done)); });
    }

    void loadProducts(const StoreIdentifiers& identifiers, ProductsListener listener) override {
        store().loadProducts(identifiers, std::move(listener));
    }

    void purchase(const StoreIdentifiers& identifiers) override {
        for (const std::string& identifier : identifiers)
            store().purchase(identifier);
    }

    void restore() override { store().restore(); }

    bool consumePurchase(const std::string& productId) override {
        store().consume(productId);
        // The answer is true whatever the store does with the product.
        return true;
    }

    void finishTransaction(const StoreTransaction& transaction) override {
        // The store is told only the product, so finishing goes by product and not by single
        // transaction.
        store().finish(transaction.productIdentifier);
    }
};

// Passes transactions on as they are, so here the game itself sees the error for a product that is
// owned already.
class GoogleFront : public GoogleBillingPlugin {
public:
    void init(TransactionListener listener) override { store().init(std::move(listener)); }

    void loadProducts(const StoreIdentifiers& identifiers, ProductsListener listener) override {
        store().loadProducts(identifiers, std::move(listener));
    }

    void purchase(const std::string& identifier) override { store().purchase(identifier); }
    // A subscription is bought like any other product.
    void purchaseSubscription(const std::string& identifier) override { purchase(identifier); }
    void restore() override { store().restore(); }

    void consumePurchase(const StoreIdentifiers& identifiers) override {
        for (const std::string& identifier : identifiers)
            store().consume(identifier);
    }

    void finishTransaction(const StoreTransaction& transaction) override {
        store().finish(transaction.productIdentifier);
    }
};

/// Consumes a consumable as it hands it over, and does not tell of that.
class AmazonFront : public AmazonPurchasePlugin {
public:
    void init(Callback callback) override {
        store().init([callback](const StoreTransaction& done) {
            // Leaving here also keeps fulfil from being called again for the consumption that it
            // brought about.
            if (done.state == State::consumed) return;
            callback({.prodId = done.productIdentifier, .status = statusOf(done)});
            // Comes after the callback, so the game hears of the product before it is consumed.
            store().fulfil(done.productIdentifier);
        });
    }

    void loadItems(const StoreIdentifiers& identifiers, ProductsListener listener) override {
        store().loadProducts(identifiers, std::move(listener));
    }

    void purchase(const std::string& identifier) override { store().purchase(identifier); }
    void restore() override { store().restore(); }

private:
    static std::string statusOf(const StoreTransaction& done) {
        if (done.state == State::purchased) return "SUCCESSFUL";
        // An owned product has one status, whether it comes from a restore or from buying it
        // again. All that remains counts as failed.
        if (done.state == State::restored || isAlreadyOwned(done)) return "ALREADY_ENTITLED";
        return "FAILED";
    }
};

std::string productIdOf(const Json& event) {
    return asText(field(event, "productId")).value_or("");
}

void sendTransaction(const StoreTransaction& done) {
    // Passes through repurchased first, so the game gets a purchase and not an error for what it
    // owns.
    WindowsPhoneHost::send(windowsPhoneIAP::kTransactionEvent,
                           {{"transaction", repurchased(done).toJson()}});
}

void sendProducts(const std::vector<StoreProduct>& products) {
    Json list = Json::array();
    for (const StoreProduct& product : products)
        list.push_back(product.toJson());
    // Sent even when the list is empty, so the game hears back in that case too.
    WindowsPhoneHost::send(windowsPhoneIAP::kLoadedProductsEvent, {{"products", list}});
}

}  // namespace

// All three are added without a look at the device.
void addStorePlugins(Plugins& plugins) {
    plugins.add(AppleStorePlugin::kName, std::make_shared<AppleFront>());
    plugins.add(GoogleBillingPlugin::kName, std::make_shared<GoogleFront>());
    plugins.add(AmazonPurchasePlugin::kName, std::make_shared<AmazonFront>());
}

void serveStore(WindowsPhoneHost& host) {
    using namespace windowsPhoneIAP;
    host.on(kCallInitStore, [](const Json&) { store().init(sendTransaction); });
    host.on(kCallLoadOnlineProducts, [](const Json&) {
        // The event is not read: the identifiers come from the game's own product list, and the
        // listings go back as an event of their own.
        store().loadProducts(require<qv::QVProducts>().getIAPProductsList(), sendProducts);
    });
    host.on(kCallPurchaseProduct, [](const Json& event) { store().purchase(productIdOf(event)); });
    host.on(kCallRestorePurchases, [](const Json&) { store().restore(); });
    host.on(kCallFinishTransaction, [](const Json& event) {
        // No call for consuming is served here, so finishing also fulfils, and in this order. The
        // Apple and Google fronts leave that step to consumePurchase.
        store().finish(productIdOf(event));
        store().fulfil(productIdOf(event));
    });
}

}  // namespace desktop
