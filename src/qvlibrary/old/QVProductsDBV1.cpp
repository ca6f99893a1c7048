/*
 * Looks products up in the catalogue first and in the database rows second, and serves them to
 * `QVProducts` as its source. Lookups yield a `Product` by value; for callers of `QVProducts`,
 * `lend` turns it into a `QVProduct` held in `lent_`, whose address can be given out.
 */
#include "qvlibrary/old/QVProductsDBV1.hpp"

#include "engine/base/Application.hpp"

namespace qv::old {

QVProductsDBV1::QVProductsDBV1()
    : catalogue_(require<ConfigQVProducts>().products),
      onExit_(require<Application>().on(SystemEvent::Type::exit, [this] { rows_.close(); })) {
    // The key decides the name, whatever name the configured product carries.
    for (auto& [name, product] : catalogue_) {
        product.name = name;
    }
    require<QVProducts>().replaceWith(lifetime_.watch<ProductSource>(this));
}

std::optional<Product> QVProductsDBV1::getProduct(std::string_view name) const {
    if (const auto found = catalogue_.find(name); found != catalogue_.end()) return found->second;
    return rows_.findFirst("name", name);
}

std::optional<Product> QVProductsDBV1::getProductForId(std::string_view productId) const {
    // The map is ordered by name, so of two products with the same id the one whose name sorts
    // first is found.
    for (const auto& [name, product] : catalogue_) {
        if (product.productId == productId) return product;
    }
    return rows_.findFirst("productId", productId);
}

void QVProductsDBV1::createDB(const ProductsByName& products) const {
    // Each entry is copied, so setting the name leaves the caller's map as it was.
    for (auto [name, product] : products) {
        product.name = name;
        rows_.insert(product);
    }
}

void QVProductsDBV1::buyProduct(const Product& product, bool fromIAP) {
    if (!fromIAP) chargeCreditsForProduct(product);
    purchaseCreditsForProduct(product);
}

void QVProductsDBV1::purchaseCreditsForProduct(const Product& product) {
    require<QVProducts>().purchaseCreditsForProduct(product.current());
}

void QVProductsDBV1::chargeCreditsForProduct(const Product& product) {
    require<QVProducts>().chargeCreditsForProduct(product.current());
}

QVProduct& QVProductsDBV1::add(const QVProduct& product) {
    // The product is now in the catalogue, which is searched first, so the lookup below cannot
    // give null.
    addNewProduct(Product::from(product));
    return *productNamed(product.name);
}

int QVProductsDBV1::purchaseCount(const QVProduct& product) const {
    return Product::from(product).getPurchaseCount();
}

QVProduct* QVProductsDBV1::lend(const std::optional<Product>& product) {
    // Map entries keep their address, so pointers lent earlier stay valid, but a new lookup of
    // that name overwrites what they point at.
    return product ? &(lent_[product->name] = product->current()) : nullptr;
}

}  // namespace qv::old
