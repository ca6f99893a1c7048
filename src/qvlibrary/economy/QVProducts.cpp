/*
 * Looks up products, moves the credits of purchases and returns, and keeps purchase and selling
 * counts in a JSON table. Lookups go to the replacement source while it exists and to the
 * configured catalogue otherwise. Credits move through `QVCredits` in either case, so each amount
 * is announced and saved there by itself. Counts are keyed by product name and written after each
 * change, and again on leaving.
 */
#include "qvlibrary/economy/QVProducts.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/economy/QVCredits.hpp"
#include "qvlibrary/economy/SaveOnLeaving.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "qvlibrary/persistence/tables/SavedValues.hpp"

namespace qv {
namespace {

constexpr const char* kProductsTable = "QVProductsFile.json";

// The catalogue cannot be used without a `QVProductsConfig`; `operation` only names the caller in
// the error message.
std::list<QVProduct>& catalogue(std::string_view operation = "getProduct") {
    auto* config = findModule<QVProductsConfig>();
    ensure(config, "ERROR : QVProduct : {} - QVProductsConfig not found!", operation);
    return config->products;
}

template <class Member>
QVProduct* findBy(Member QVProduct::*member, std::string_view wanted) {
    auto& products = catalogue();
    // The first match wins. For `productId`, a product without an identifier never matches, not
    // even an empty text, because an empty optional differs from any string.
    const auto found = std::ranges::find_if(
        products, [&](const QVProduct& product) { return product.*member == wanted; });
    return found == products.end() ? nullptr : &*found;
}

void give(const CreditAmounts& amounts) {
    for (const auto& [name, quantity] : amounts)
        require<QVCredits>().addCredits(name, quantity);
}

void take(const CreditAmounts& amounts) {
    for (const auto& [name, quantity] : amounts)
        require<QVCredits>().removeCredits(name, quantity);
}

}  // namespace

QVProducts::QVProducts() {
    const Json stored = require<QVTableToDisk>().read(kProductsTable).value_or(nullptr);
    SavedValues values("QVProducts", stored, kProductsTable);
    for (const auto& entry : asRecord(stored).items()) {
        // An entry that is not an object is noted as damage and left out, while the others are
        // still read. The table can be kept aside only after the loop, once all damage is known.
        if (!entry.value().is_object()) {
            values.noteUnreadable();
            continue;
        }
        counts_[entry.key()] = {
            .purchaseCount = values.orDefault(field(entry.value(), "purchaseCount"), asCount, 0),
            .sellingCount = values.orDefault(field(entry.value(), "sellingCount"), asCount, 0)};
    }
    values.keepAsideIfDamaged();
    onLeaving_ = saveOnLeaving([this] { save(); });
}

QVProduct* QVProducts::getProduct(std::string_view productName) const {
    // The lock keeps the source alive for the length of the call.
    if (const auto source = source_.lock()) return source->productNamed(productName);
    return findBy(&QVProduct::name, productName);
}

QVProduct* QVProducts::getProductForId(std::string_view productId) const {
    if (const auto source = source_.lock()) return source->productWithId(productId);
    return findBy(&QVProduct::productId, productId);
}

std::vector<std::string> QVProducts::getIAPProductsList() const {
    if (const auto source = source_.lock()) return source->getIAPProductsList();
    std::vector<std::string> identifiers;
    for (const QVProduct& product : catalogue("getIAPProductsList")) {
        if (product.productId) identifiers.push_back(*product.productId);
    }
    return identifiers;
}

bool QVProducts::hasNonConsumableIAP() const {
    return std::ranges::any_of(catalogue(), [](const QVProduct& product) {
        return product.productIsIAP() && !product.consumable;
    });
}

QVProduct& QVProducts::addNewProduct(QVProduct product) {
    if (const auto source = source_.lock()) return source->add(product);
    // Assigning over the known record keeps its address, so pointers handed out earlier see the
    // new contents. Appending to the list does not move the other products either.
    if (QVProduct* known = getProduct(product.name)) return *known = std::move(product);
    return catalogue().emplace_back(std::move(product));
}

void QVProducts::buyProduct(const QVProduct& product, bool fromIAP) {
    // Nothing here checks the balance, so a price of 100 charged to 30 coins leaves -70; call
    // `canBuyProductWithCredits` first where that matters.
    if (!fromIAP) chargeCreditsForProduct(product);
    purchaseCreditsForProduct(product);
    // With a source in place the credits have moved by now, but the count is the source's
    // business.
    if (!source_.expired()) return;
    ++counts_[product.name].purchaseCount;
    save();
}

void QVProducts::sellProduct(const QVProduct& product) {
    takeBack(product, {});
}

void QVProducts::refundProduct(const QVProduct& product) {
    takeBack(product, product.extraCredits);
}

// Take a product that costs 100 coins and grants a sword, with 10 gems extra. Selling it returns
// the coins and takes the sword; a refund takes the gems too. A product without a credit price
// gives nothing back. The purchase count stays as it is, so a product that grants no purchase
// credits still reads as bought afterwards.
void QVProducts::takeBack(const QVProduct& product, const CreditAmounts& alsoTaken) {
    if (product.chargeCredits) give(*product.chargeCredits);
    take(product.purchaseCredits);
    take(alsoTaken);
    ++counts_[product.name].sellingCount;
    save();
}

void QVProducts::purchaseCreditsForProduct(const QVProduct& product) const {
    give(product.purchaseCredits);
    give(product.extraCredits);
}

void QVProducts::chargeCreditsForProduct(const QVProduct& product) const {
    if (product.chargeCredits) take(*product.chargeCredits);
}

int QVProducts::getPurchaseCount(const QVProduct& product) const {
    if (const auto source = source_.lock()) return source->purchaseCount(product);
    const auto found = counts_.find(product.name);
    return found == counts_.end() ? 0 : found->second.purchaseCount;
}

void QVProducts::resetPurchaseCount(const QVProduct& product) {
    // The selling count is kept. A product that was never counted gets an entry of zeros.
    counts_[product.name].purchaseCount = 0;
    save();
}

void QVProducts::save() const {
    // An object from the start, so that without counts the table is written as an empty object and
    // not as null.
    Json table = Json::object();
    for (const auto& [name, counts] : counts_) {
        table[name] = {{"purchaseCount", counts.purchaseCount},
                       {"sellingCount", counts.sellingCount}};
    }
    require<QVTableToDisk>().write(table, kProductsTable);
}

}  // namespace qv
