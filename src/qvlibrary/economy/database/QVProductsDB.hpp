#pragma once

#include <map>

#include "engine/base/Event.hpp"
#include "qvlibrary/economy/QVProducts.hpp"
#include "qvlibrary/economy/database/Product.hpp"

namespace qv {

/// A catalogue whose products and purchase counts are rows of the library's database. Products
/// added for the run are searched first, and are counted in memory. Whatever fails in it throws.
class QVProductsDB {
public:
    QVProductsDB();

    std::optional<Product> getProduct(const std::string& productName) const;
    std::optional<Product> getProductForId(const std::string& productId) const;
    std::vector<std::string> getIAPProductsList() const;

    /// Adds a product for the rest of the run, which hides any row of its name.
    void addNewProduct(const QVProduct& product);

    /// Inserts a row for each product, whatever rows there are.
    void createDB(const QVProductsConfig& catalogue) const;

    /// Charges the price unless the store was paid, grants the credits and counts the purchase.
    void buyProduct(Product& product, bool fromIAP = false);

    static void purchaseCreditsForProduct(const Product& product);
    static void chargeCreditsForProduct(const Product& product);
    static int getPurchaseCount(const Product& product) { return product.purchaseCount; }

private:
    MappedClass<Product> rows_;
    std::map<std::string, Product> temporary_;
    Connection onExit_;
};

}  // namespace qv
