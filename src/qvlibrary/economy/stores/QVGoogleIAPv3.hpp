#pragma once

#include "engine/native/StorePlugins.hpp"
#include "qvlibrary/core/native/QVNativePluginLoader.hpp"

namespace qv {

/// The Google store. Its billing takes one purchase at a time, so a request is dropped while
/// another is unanswered.
class QVGoogleIAPv3 : public StoreModule {
public:
    QVGoogleIAPv3();

    bool canMakePurchases() const override { return true; }
    void init(const std::string& storeName, TransactionListener listener) override;
    void loadProducts(const StoreIdentifiers& identifiers, ProductsListener listener) override;
    void purchase(const StoreIdentifiers& identifiers) override;
    void purchaseSubscription(const StoreIdentifiers& identifiers) override;
    void abandonPurchase() override { busy_ = false; }
    void restore() override;
    bool consumePurchase(const std::string& productId) override;
    void finishTransaction(const StoreTransaction& transaction) override;

private:
    bool beginPurchase(const StoreIdentifiers& identifiers);

    NativePlugin<GoogleBillingPlugin> billing_;
    bool busy_ = false;
    Lifetime lifetime_;
};

}  // namespace qv
