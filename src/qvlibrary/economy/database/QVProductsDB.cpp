#include "qvlibrary/economy/database/QVProductsDB.hpp"

#include "engine/base/Application.hpp"
#include "engine/base/Runtime.hpp"

namespace qv {

QVProductsDB::QVProductsDB()
    : rows_(connectProductClass<Product>()),
      onExit_(require<Application>().on(SystemEvent::Type::exit,
                                        [this] { rows_.close_connection(); })) {
    rows_.has_p("purchaseCount", &Product::purchaseCount);
    rows_.execute(
        sql::raw("CREATE TABLE IF NOT EXISTS product (id INTEGER PRIMARY KEY, "
                 "purchaseCredits CHAR, extraCredits CHAR, chargeCredits CHAR, productId CHAR, "
                 "consumable CHAR, disableAnalytics CHAR, name CHAR, purchaseCount INTEGER)"));
}

std::optional<Product> QVProductsDB::getProduct(const std::string& productName) const {
    if (temporary_.contains(productName)) return temporary_.at(productName);
    return rows_.findFirst("name", productName);
}

std::optional<Product> QVProductsDB::getProductForId(const std::string& productId) const {
    for (const auto& [name, product] : temporary_) {
        if (product.productId == productId) return product;
    }
    return rows_.findFirst("productId", productId);
}

std::vector<std::string> QVProductsDB::getIAPProductsList() const {
    std::vector<std::string> identifiers;
    for (const auto& [name, product] : temporary_) {
        if (product.productId) identifiers.push_back(*product.productId);
    }
    std::ranges::move(productIdsIn(rows_), std::back_inserter(identifiers));
    return identifiers;
}

void QVProductsDB::addNewProduct(const QVProduct& product) {
    temporary_[product.name] = Product::from(product);
}

void QVProductsDB::createDB(const QVProductsConfig& catalogue) const {
    for (const QVProduct& product : catalogue.products) {
        rows_.create(Product::from(product));
    }
}

void QVProductsDB::buyProduct(Product& product, bool fromIAP) {
    if (!fromIAP) chargeCreditsForProduct(product);
    purchaseCreditsForProduct(product);
    ++product.purchaseCount;
    if (product.exists) {
        rows_.save(product);
    } else if (temporary_.contains(product.name)) {
        ++temporary_.at(product.name).purchaseCount;
    }
}

void QVProductsDB::purchaseCreditsForProduct(const Product& product) {
    require<QVProducts>().purchaseCreditsForProduct(product.record());
}

void QVProductsDB::chargeCreditsForProduct(const Product& product) {
    require<QVProducts>().chargeCreditsForProduct(product.record());
}

}  // namespace qv
