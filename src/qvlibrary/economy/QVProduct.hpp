#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct CreditAmount {
    std::string name;
    double quantity = 0;
};

using CreditAmounts = std::vector<CreditAmount>;

/// Something the player can buy, with credits or through the store. Products are told apart by
/// `name`.
struct QVProduct {
    std::string name;
    std::optional<std::string> productId;  ///< The store's identifier, when sold for real money.
    bool consumable = false;
    CreditAmounts purchaseCredits;  ///< What a purchase grants.
    CreditAmounts extraCredits;     ///< Granted too, and kept when the product is sold back.

    /// The price. An empty list is free; without a list, credits cannot buy the product.
    std::optional<CreditAmounts> chargeCredits;

    bool disableAnalytics = false;
    bool subscription = false;

    bool productIsIAP() const { return productId.has_value(); }
    bool productIsCreditPurchaseable() const { return chargeCredits.has_value(); }

    bool hasEnoughChargedCredits() const;
    bool canBuyProductWithCredits() const;

    /// Whether no credit that it grants stands at 0 or, when it grants none, it was ever bought.
    bool alreadyBoughtProduct() const;

    /// Whether the player still holds what a purchase gives.
    bool hasPurchasedCredits() const;
    bool hasExtraCredits() const;

    double purchasedCreditsOfType(std::string_view creditName) const;
    std::optional<double> quantityChargeCredit(std::string_view creditName) const;

    double chargedCreditsOfType(std::string_view creditName) const {
        return quantityChargeCredit(creditName).value_or(0);
    }

    int getPurchaseCount() const;
    void resetPurchaseCount() const;
};

}  // namespace qv
