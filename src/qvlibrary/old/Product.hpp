#pragma once

#include "qvlibrary/economy/database/CreditList.hpp"

namespace qv::old {

/// A product of "QVProductsDB-v1". No purchase is counted: one that is not consumable is bought for
/// as long as the player holds every credit that it grants.
struct Product {
    std::string name;
    std::optional<std::string> productId;
    bool consumable = false;
    CreditList purchaseCredits;
    CreditList extraCredits;
    CreditList chargeCredits;
    bool disableAnalytics = false;

    static Product from(const QVProduct& product);

    /// The same product in today's form, where a missing quantity is 0.
    QVProduct current() const;

    bool alreadyBoughtProduct() const;
    int getPurchaseCount() const { return alreadyBoughtProduct() ? 1 : 0; }

    bool productIsIAP() const { return productId.has_value(); }
    bool productIsCreditPurchaseable() const { return chargeCredits.has_value(); }
    bool hasEnoughChargedCredits() const { return current().hasEnoughChargedCredits(); }
    bool canBuyProductWithCredits() const {
        return !alreadyBoughtProduct() && hasEnoughChargedCredits();
    }

    double purchasedCreditsOfType(std::string_view creditName) const {
        return purchaseCredits ? current().purchasedCreditsOfType(creditName) : 0;
    }

    double chargedCreditsOfType(std::string_view creditName) const {
        return current().chargedCreditsOfType(creditName);
    }

    /// Throws when it meets a charge without a quantity on its way.
    std::optional<double> quantityChargeCredit(std::string_view creditName) const;

    bool operator==(const Product&) const = default;
};

}  // namespace qv::old
