#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/economy/ProductSource.hpp"

namespace qv {

/// The game's catalogue. A product's address holds for the whole run.
struct QVProductsConfig {
    std::list<QVProduct> products;
};

/// Finds products, carries out the credit side of a purchase and counts purchases. It tests no
/// balance and asks nobody: that is the shop's work.
class QVProducts {
public:
    QVProducts();

    /// The catalogue's own record, or null. What is changed on it lasts for the run.
    QVProduct* getProduct(std::string_view productName) const;
    QVProduct* getProductForId(std::string_view productId) const;

    /// The store identifiers of the products that are sold for real money.
    std::vector<std::string> getIAPProductsList() const;
    bool hasNonConsumableIAP() const;

    /// Adds a product for the rest of the run, or replaces the one of its name.
    QVProduct& addNewProduct(QVProduct product);

    /// Charges the price unless the store was paid, grants the credits and counts the purchase.
    void buyProduct(const QVProduct& product, bool fromIAP = false);

    /// Gives the price back and takes the purchase credits; a refund takes the extra ones too.
    void sellProduct(const QVProduct& product);
    void refundProduct(const QVProduct& product);

    // The two halves of a purchase, neither of which counts it.
    void purchaseCreditsForProduct(const QVProduct& product) const;
    void chargeCreditsForProduct(const QVProduct& product) const;

    int getPurchaseCount(const QVProduct& product) const;
    void resetPurchaseCount(const QVProduct& product);

    /// For as long as the source exists, products are its products, and no purchase is counted.
    void replaceWith(std::weak_ptr<ProductSource> source) { source_ = std::move(source); }

private:
    struct Counts {
        int purchaseCount = 0;
        int sellingCount = 0;
    };

    void takeBack(const QVProduct& product, const CreditAmounts& alsoTaken);
    void save() const;

    std::map<std::string, Counts> counts_;
    std::weak_ptr<ProductSource> source_;
    Connection onLeaving_;
};

using QVProductManager = QVProducts;

}  // namespace qv
