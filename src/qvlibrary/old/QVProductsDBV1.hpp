#pragma once

#include <map>

#include "qvlibrary/economy/QVProducts.hpp"
#include "qvlibrary/old/ProductRows.hpp"

namespace qv::old {

using ProductsByName = std::map<std::string, Product, std::less<>>;

/// The catalogue with which "QVProductsDB-v1" starts.
struct ConfigQVProducts {
    ProductsByName products;
};

/// "QVProductsDB-v1": products that are rows of the library's database, behind a catalogue in
/// memory that is searched first. For as long as it exists, it answers in the place of
/// `QVProducts`.
class QVProductsDBV1 : private ProductSource {
public:
    QVProductsDBV1();

    std::optional<Product> getProduct(std::string_view name) const;
    std::optional<Product> getProductForId(std::string_view productId) const;

    /// Of the rows alone.
    std::vector<std::string> getIAPProductsList() const override { return rows_.productIds(); }

    /// Adds to the catalogue, or replaces its product of that name.
    void addNewProduct(const Product& product) { catalogue_[product.name] = product; }

    /// Inserts a row for each, under its key, whatever rows there are.
    void createDB(const ProductsByName& products) const;

    static void buyProduct(const Product& product, bool fromIAP = false);
    static void purchaseCreditsForProduct(const Product& product);
    static void chargeCreditsForProduct(const Product& product);

private:
    QVProduct* productNamed(std::string_view name) override { return lend(getProduct(name)); }
    QVProduct* productWithId(std::string_view id) override { return lend(getProductForId(id)); }
    QVProduct& add(const QVProduct& product) override;
    int purchaseCount(const QVProduct& product) const override;
    QVProduct* lend(const std::optional<Product>& product);

    ProductsByName catalogue_;
    ProductRows rows_;
    std::map<std::string, QVProduct> lent_;  ///< What callers of `QVProducts` point at.
    Connection onExit_;
    Lifetime lifetime_;
};

}  // namespace qv::old
