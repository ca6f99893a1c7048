#include "qvlibrary/old/Product.hpp"

#include "qvlibrary/core/Assert.hpp"

namespace qv::old {
namespace {

CreditAmounts amountsOf(const CreditList& list) {
    CreditAmounts amounts;
    for (const auto& [name, quantity] : list.value_or(CreditList::value_type{})) {
        amounts.push_back({name, quantity.value_or(0)});
    }
    return amounts;
}

CreditList listOf(const CreditAmounts& amounts) {
    std::vector<CreditEntry> list;
    for (const auto& [name, quantity] : amounts) {
        list.push_back({name, quantity});
    }
    return list;
}

}  // namespace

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
    if (!chargeCredits) return std::nullopt;
    for (const CreditEntry& charge : *chargeCredits) {
        ensure(charge.quantity,
               "ERROR : QVProduct : quantityChargeCredits - no quantity found for a chargeCredit "
               "already defined");
        if (charge.name == creditName) return charge.quantity;
    }
    return std::nullopt;
}

}  // namespace qv::old
