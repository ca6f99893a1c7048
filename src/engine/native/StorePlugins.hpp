#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/native/Plugins.hpp"
#include "engine/native/StoreRecords.hpp"

namespace engine {

using StoreIdentifiers = std::vector<std::string>;
using ProductsListener = std::function<void(const std::vector<StoreProduct>&)>;
using TransactionListener = std::function<void(const StoreTransaction&)>;

/// The one protocol of in-app purchases. Answers come in a later step, or never.
class StoreModule {
public:
    virtual ~StoreModule() = default;

    virtual bool canMakePurchases() const = 0;

    /// From now on every transaction goes to this listener.
    virtual void init(const std::string& storeName, TransactionListener listener) = 0;

    virtual void loadProducts(const StoreIdentifiers& identifiers, ProductsListener listener) = 0;

    /// The list holds one identifier.
    virtual void purchase(const StoreIdentifiers& identifiers) = 0;
    virtual void purchaseSubscription(const StoreIdentifiers& identifiers) {
        purchase(identifiers);
    }

    /// Nobody waits for the last purchase any longer, though its answer is still welcome.
    virtual void abandonPurchase() {}

    /// Reports each purchase that the store holds as a transaction.
    virtual void restore() = 0;

    /// False when the store has no such operation; otherwise a "consumed" transaction follows.
    virtual bool consumePurchase(const std::string& /*productId*/) { return false; }

    /// Acknowledges a transaction, whatever its state.
    virtual void finishTransaction(const StoreTransaction& transaction) = 0;
};

/// Apple's store service, which speaks the protocol itself.
class AppleStorePlugin : public Plugin, public StoreModule {
public:
    static constexpr const char* kName = "store";
};

/// Google Play billing, version 3.
class GoogleBillingPlugin : public Plugin {
public:
    static constexpr const char* kName = "plugin.qvngooglebilling";

    // The `errorType` of failed transactions.
    static constexpr int kError = 6;
    static constexpr int kItemAlreadyOwned = 7;
    static constexpr int kUserCancelled = -1005;

    virtual void init(TransactionListener listener) = 0;
    virtual void loadProducts(const StoreIdentifiers& identifiers, ProductsListener listener) = 0;
    virtual void purchase(const std::string& identifier) = 0;
    virtual void purchaseSubscription(const std::string& identifier) = 0;
    virtual void restore() = 0;
    virtual void consumePurchase(const StoreIdentifiers& identifiers) = 0;
    virtual void finishTransaction(const StoreTransaction& transaction) = 0;
};

/// The native purchase module of the Amazon store.
class AmazonPurchasePlugin : public Plugin {
public:
    static constexpr const char* kName = "QVNAmazonIAP";

    struct Answer {
        std::string requestId;
        std::string userId;
        std::string purchaseToken;
        std::string prodId;
        std::string status;  ///< "SUCCESSFUL", "ALREADY_ENTITLED", or why nothing was bought.
    };

    using Callback = std::function<void(const Answer&)>;

    virtual void init(Callback callback) = 0;
    virtual void loadItems(const StoreIdentifiers& identifiers, ProductsListener listener) = 0;
    virtual void purchase(const std::string& identifier) = 0;
    virtual void restore() = 0;
};

/// The named events of the Windows phone host's store.
namespace windowsPhoneIAP {

inline constexpr char kCallInitStore[] = "WP8IAP-callInitStore";
inline constexpr char kCallLoadOnlineProducts[] = "WP8IAP-callLoadOnlineProducts";
inline constexpr char kCallRestorePurchases[] = "WP8IAP-callRestorePurchases";

// These two carry `productId`.
inline constexpr char kCallPurchaseProduct[] = "WP8IAP-callPurchaseProduct";
inline constexpr char kCallFinishTransaction[] = "WP8IAP-callFinishTransaction";

// The host's answers, which carry `transaction` and `products`.
inline constexpr char kTransactionEvent[] = "WP8IAP-transactionEvent";
inline constexpr char kLoadedProductsEvent[] = "WP8IAP-loadedProductsEvent";

}  // namespace windowsPhoneIAP
}  // namespace engine
