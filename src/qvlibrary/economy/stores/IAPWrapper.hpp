#pragma once

#include "engine/native/StorePlugins.hpp"
#include "qvlibrary/core/TimerControls.hpp"

namespace qv {

/// The bridge to the Windows phone host's store, over named events.
class IAPWrapper : public StoreModule {
public:
    bool canMakePurchases() const override { return true; }
    void init(const std::string& storeName, TransactionListener listener) override;

    /// The host answers with its own list, whatever was asked for.
    void loadProducts(const StoreIdentifiers& identifiers, ProductsListener listener) override;

    void purchase(const StoreIdentifiers& identifiers) override;
    void restore() override;

    /// Nothing has to be sent: the host consumes a purchase when its transaction is finished.
    bool consumePurchase(const std::string&) override { return true; }

    void finishTransaction(const StoreTransaction& transaction) override;

private:
    ProductsListener productsListener_;
    Connection onTransaction_;
    Connection onProducts_;
    TimerControls timers_;
};

/// The Windows phone store has nothing to add to its bridge.
using QVWindowsPhoneIAP = IAPWrapper;

}  // namespace qv
