#include "qvlibrary/old/Product.hpp"

namespace qv::old {

using creditLists::amountsOf;
using creditLists::listOf;

Product Product::from(const QVProduct& product) {
    return {.name = product.name,
            .productId = product.productId,
            .consumable = product.consumable,
            .purchaseCredits = listOf(product.purchaseCredits),
            .extraCredits = listOf(product.extraCredits),
            .chargeCredits = product.chargeCredits ? listOf(*product.chargeCredits) : std::nullopt,
            .disableAnalytics = product.disableAnalytics};
}

QVProduct Product::current() const {
    return {.name = name,
            .productId = productId,
            .consumable = consumable,
            .purchaseCredits = amountsOf(purchaseCredits),
            .extraCredits = amountsOf(extraCredits),
            .chargeCredits = chargeCredits ? std::optional(amountsOf(chargeCredits)) : std::nullopt,
            .disableAnalytics = disableAnalytics};
}

bool Product::alreadyBoughtProduct() const {
    if (consumable) return false;
    return !purchaseCredits || purchaseCredits->empty() || current().alreadyBoughtProduct();
}

std::optional<double> Product::quantityChargeCredit(std::string_view creditName) const {
    return creditLists::chargeOf(chargeCredits, creditName);
}

}  // namespace qv::old
