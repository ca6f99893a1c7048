#pragma once

#include "qvlibrary/economy/QVProduct.hpp"
#include "qvlibrary/economy/database/ProductRow.hpp"

namespace qv {

/// A product of `QVProductsDB`: a row with its purchase count, as it was when it was looked up.
struct Product : ProductRow {
    int purchaseCount = 0;

    /// One that has no row yet.
    static Product from(const QVProduct& product);

    /// The same product as the catalogue would hold it.
    QVProduct record() const;

    /// Whether no credit that it grants stands at 0; so, always, when it grants none.
    bool alreadyBoughtProduct() const;

    bool productIsIAP() const { return productId.has_value(); }
    bool productIsCreditPurchaseable() const { return record().productIsCreditPurchaseable(); }
    bool hasEnoughChargedCredits() const { return record().hasEnoughChargedCredits(); }
    bool canBuyProductWithCredits() const {
        return (consumable || !alreadyBoughtProduct()) && hasEnoughChargedCredits();
    }

    double purchasedCreditsOfType(std::string_view creditName) const {
        return record().purchasedCreditsOfType(creditName);
    }
    double chargedCreditsOfType(std::string_view creditName) const {
        return record().chargedCreditsOfType(creditName);
    }

    /// Throws when it meets a charge without a quantity on its way.
    std::optional<double> quantityChargeCredit(std::string_view creditName) const;
};

}  // namespace qv
