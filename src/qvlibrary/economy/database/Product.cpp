#include "qvlibrary/economy/database/Product.hpp"

#include "qvlibrary/economy/database/CreditList.hpp"

namespace qv {

Product Product::from(const QVProduct& product) {
    using namespace creditLists;
    Product row;
    row.name = product.name;
    row.productId = product.productId;
    row.consumable = product.consumable;
    row.disableAnalytics = product.disableAnalytics;
    row.purchaseCredits = toTable(listOf(product.purchaseCredits));
    row.extraCredits = toTable(listOf(product.extraCredits));
    if (product.chargeCredits) row.chargeCredits = toTable(listOf(*product.chargeCredits));
    return row;
}

QVProduct Product::record() const {
    using namespace creditLists;
    const CreditList charges = toList(chargeCredits);
    return {.name = name,
            .productId = productId,
            .consumable = consumable,
            .purchaseCredits = amountsOf(toList(purchaseCredits)),
            .extraCredits = amountsOf(toList(extraCredits)),
            .chargeCredits = charges ? std::optional(amountsOf(charges)) : std::nullopt,
            .disableAnalytics = disableAnalytics};
}

bool Product::alreadyBoughtProduct() const {
    const QVProduct product = record();
    return product.purchaseCredits.empty() || product.alreadyBoughtProduct();
}

std::optional<double> Product::quantityChargeCredit(std::string_view creditName) const {
    return creditLists::chargeOf(creditLists::toList(chargeCredits), creditName);
}

}  // namespace qv
