#pragma once

#include <optional>
#include <string>

#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/TimerControls.hpp"
#include "qvlibrary/economy/ShopSignals.hpp"

namespace qv {

class QVShopTransaction;

struct BuyOptions {
    bool isIAP = false;  ///< Through the store, even if credits could pay.

    /// The name of the product to offer when credits are short, instead of the product itself.
    std::optional<std::string> offerIAP;
    std::optional<std::string> offerMSG;

    bool blockInterface = false;  ///< The store is waited for without the activity indicator.
};

/// The texts, or the keys of the texts, that replace an offer's own.
struct OfferTexts {
    std::optional<std::string> message;
    std::optional<std::string> title;
};

/// The one place where a purchase is decided. Each ends in one of the signals of
/// "ShopSignals.hpp": before the call returns when credits pay, later when the store does.
///
///     require<QVShop>().buy(require<QVProducts>().getProduct(name), {.isIAP = true});
class QVShop {
public:
    QVShop();

    /// A null product is "not available".
    void buy(const QVProduct* product, const BuyOptions& options = {});

    /// Pays with credits, whether or not the product was bought before.
    void buyWithCredits(const QVProduct& product, const BuyOptions& options = {});

    /// Asks whether to buy the product from the store.
    void displayIAPOffer(const QVProduct& product, const OfferTexts& texts = {});

    /// Asks whether to buy the product with credits.
    void displayCreditsOffer(const QVProduct& product, const OfferTexts& texts = {},
                             const BuyOptions& options = {});

    /// Has the store report its earlier purchases, which are granted like new ones.
    void restore();

    // Neither does anything unless the player still holds what would be taken back.
    void sellWithCredits(const QVProduct& product);
    void refundWithCredits(const QVProduct& product);

    /// Grants a product's credits without counting or announcing it.
    void unlockProduct(const QVProduct& product);

    /// The store's price text. While there is no product list, this asks for one and gives nothing.
    std::optional<std::string> getLocalizedIAPPrice(const QVProduct& product);
    std::optional<std::string> getLocalizedIAPPrice(const std::string& productId);

    std::optional<double> getLocalizedIAPPriceValue(const QVProduct& product) const;

    const std::optional<std::string>& getLastIAPRequestId() const { return lastRequestId_; }

    void logIAPPurchase(const std::string& productId, bool isRestore) const;

private:
    void init();
    void loadProductList();
    void buyFromStore(const QVProduct& product, bool blockInterface = false);
    void awaitProductList(const QVProduct& product, bool blockInterface);
    void requestPurchase(const QVProduct& product, bool blockInterface);
    void refuseForLackOfCredits(const QVProduct& product, const BuyOptions& options);

    void transactionComplete(const std::string& productId);
    void transactionCancelled();
    void loadedOnlineProducts();

    QVShopTransaction& store_;
    TimerControls timers_;
    std::optional<QVProduct> waitingProduct_;
    std::optional<std::string> lastRequestId_;
    Connections connections_;
    Lifetime lifetime_;
};

}  // namespace qv
