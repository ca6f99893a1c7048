#pragma once

#include <map>

#include "engine/native/StorePlugins.hpp"
#include "qvlibrary/core/Signal.hpp"
#include "qvlibrary/core/TimerControls.hpp"

namespace qv {

/// Carries the store identifier of what was purchased or restored.
inline const Signal<std::string> kNotificationTransactionComplete{
    "NotificationTransactionComplete"};
inline const Signal<> kNotificationTransactionCancelled{"NotificationTransactionCancelled"};
inline const Signal<> kNotificationLoadedOnlineProducts{"NotificationLoadedOnlineProducts"};

struct PriceInfo {
    std::optional<double> price;
    std::optional<std::string> currencyCode;
};

/// The layer between the shop and the build's store module. It keeps the store's product list and
/// turns each transaction into a signal.
class QVShopTransaction {
public:
    using ProductList = std::map<std::string, StoreProduct>;

    QVShopTransaction();

    /// Chooses the store module and starts it.
    void init();

    bool isIAPEnabled() const;

    /// Dropped while another request is unanswered.
    void loadOnlineProducts(const StoreIdentifiers& identifiers);

    /// Absent until the store has listed at least one product.
    const std::optional<ProductList>& getOnlineProductsList() const { return onlineProductList_; }

    /// Null when the store has not listed it.
    const StoreProduct* getOnlineProduct(const std::string& productId) const;

    // Only the Apple and Google stores tell prices as numbers.
    std::optional<double> getPrice(const std::string& productId) const;
    PriceInfo getPriceInfo(const std::string& productId) const;

    void purchaseProductById(const std::string& productId, bool isSubscription = false);
    void restorePurchases();

    /// Hides the activity indicator when that is done.
    void consumePurchase(const std::string& productId);

    // An answer that is overdue no longer holds up the next request.
    void abandonLoading() { loading_ = false; }
    void abandonPurchase() { module_->abandonPurchase(); }

    void setLogAsRestore(bool isRestore) { logAsRestore_ = isRestore; }

private:
    void productsLoaded(const std::vector<StoreProduct>& products);
    void refuse(const std::string& messageKey);
    void handle(const StoreTransaction& transaction);
    void complete(const std::string& productId, bool isRestore) const;
    void explainFailure(const StoreTransaction& transaction);

    Ref<StoreModule> module_;
    std::optional<ProductList> onlineProductList_;
    bool loading_ = false;
    bool logAsRestore_ = false;
    TimerControls timers_;
    Lifetime lifetime_;
};

}  // namespace qv
