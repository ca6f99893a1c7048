#pragma once

#include "engine/native/StorePlugins.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The Amazon store, whose every answer is "purchased" or "cancelled". Without the native module
/// it does nothing.
class QVAmazonIAP : public StoreModule {
public:
    QVAmazonIAP();

    bool canMakePurchases() const override { return native_ != nullptr; }
    void init(const std::string&, TransactionListener listener) override {
        init(std::move(listener));
    }
    void init(TransactionListener listener);
    void loadProducts(const StoreIdentifiers& identifiers, ProductsListener listener) override;
    void purchase(const StoreIdentifiers& identifiers) override;
    void restore() override;
    void finishTransaction(const StoreTransaction&) override {}

private:
    Ref<AmazonPurchasePlugin> native_;
};

}  // namespace qv
