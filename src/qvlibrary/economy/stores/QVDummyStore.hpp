#pragma once

#include <map>

#include "engine/native/StorePlugins.hpp"
#include "qvlibrary/core/TimerControls.hpp"

namespace qv {

/// A debug build's store: it sells anything at one price after a confirmation, and takes about as
/// long over its answers as a real one.
class QVDummyStore : public StoreModule {
public:
    bool canMakePurchases() const override;
    void init(const std::string& storeName, TransactionListener listener) override;
    void loadProducts(const StoreIdentifiers& identifiers, ProductsListener listener) override;

    /// The application is suspended while the confirmation shows, as under a real store's dialog.
    void purchase(const StoreIdentifiers& identifiers) override;

    void restore() override;
    void finishTransaction(const StoreTransaction&) override {}

private:
    void answerLater(Millis baseDelay, Action answer);
    void report(StoreTransaction::State state, const std::string& identifier);

    TransactionListener listener_;
    std::map<std::string, bool> consumable_;  ///< Of every product that was listed.
    TimerControls timers_;
    Lifetime lifetime_;
};

}  // namespace qv
