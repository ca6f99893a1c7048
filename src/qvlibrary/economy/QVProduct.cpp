/*
 * Answers questions about a product from the player's balances and from the purchase counts in
 * `QVProducts`. It changes no balance itself; the shared helpers compare or look up lists of
 * credit amounts.
 */
#include "qvlibrary/economy/QVProduct.hpp"

#include <algorithm>

#include "qvlibrary/economy/QVCredits.hpp"
#include "qvlibrary/economy/QVProducts.hpp"

namespace qv {
namespace {

double balanceOf(const CreditAmount& amount) {
    return require<QVCredits>().getCredits(amount.name);
}

bool holdsAll(const CreditAmounts& amounts) {
    // An empty list holds, which is what makes an empty price free.
    return std::ranges::all_of(
        amounts, [](const CreditAmount& amount) { return balanceOf(amount) >= amount.quantity; });
}

std::optional<double> quantityIn(const CreditAmounts& amounts, std::string_view creditName) {
    const auto found = std::ranges::find(amounts, creditName, &CreditAmount::name);
    if (found == amounts.end()) return std::nullopt;
    return found->quantity;
}

}  // namespace

bool QVProduct::hasEnoughChargedCredits() const {
    return chargeCredits && holdsAll(*chargeCredits);
}

bool QVProduct::canBuyProductWithCredits() const {
    return (consumable || !alreadyBoughtProduct()) && hasEnoughChargedCredits();
}

bool QVProduct::alreadyBoughtProduct() const {
    // Balances decide when the product grants credits, so one whose credits are all spent to 0
    // reads as not bought, even with a purchase count of 1. A negative balance still reads as
    // bought.
    if (purchaseCredits.empty()) return getPurchaseCount() > 0;
    return std::ranges::all_of(purchaseCredits,
                               [](const CreditAmount& amount) { return balanceOf(amount) != 0; });
}

bool QVProduct::hasPurchasedCredits() const {
    return holdsAll(purchaseCredits);
}

bool QVProduct::hasExtraCredits() const {
    return holdsAll(extraCredits);
}

double QVProduct::purchasedCreditsOfType(std::string_view creditName) const {
    // The extra credits are consulted only when the purchase credits lack the name; the two
    // quantities are not added.
    return quantityIn(purchaseCredits, creditName)
        .value_or(quantityIn(extraCredits, creditName).value_or(0));
}

std::optional<double> QVProduct::quantityChargeCredit(std::string_view creditName) const {
    // Empty both when there is no price and when the price does not include this credit.
    return chargeCredits ? quantityIn(*chargeCredits, creditName) : std::nullopt;
}

int QVProduct::getPurchaseCount() const {
    return require<QVProducts>().getPurchaseCount(*this);
}

void QVProduct::resetPurchaseCount() const {
    require<QVProducts>().resetPurchaseCount(*this);
}

}  // namespace qv
