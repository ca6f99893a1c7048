#include "qvlibrary/old/ProductRows.hpp"

namespace qv::old {

using creditLists::toList;
using creditLists::toTable;

ProductRows::ProductRows() : rows_(connectProductClass<ProductRow>()) {
    rows_.execute(
        sql::raw("CREATE TABLE IF NOT EXISTS product (id INTEGER PRIMARY KEY, "
                 "purchaseCredits CHAR, extraCredits CHAR, chargeCredits CHAR, productId CHAR, "
                 "consumable CHAR, disableAnalytics CHAR, name CHAR)"));
}

void ProductRows::insert(const Product& product) const {
    rows_.create(ProductRow{.purchaseCredits = toTable(product.purchaseCredits),
                            .extraCredits = toTable(product.extraCredits),
                            .chargeCredits = toTable(product.chargeCredits),
                            .productId = product.productId,
                            .consumable = product.consumable,
                            .disableAnalytics = product.disableAnalytics,
                            .name = product.name});
}

std::optional<Product> ProductRows::findFirst(const std::string& column,
                                              std::string_view value) const {
    const auto row = rows_.findFirst(column, std::string(value));
    if (!row) return std::nullopt;
    return Product{.name = row->name,
                   .productId = row->productId,
                   .consumable = row->consumable,
                   .purchaseCredits = toList(row->purchaseCredits),
                   .extraCredits = toList(row->extraCredits),
                   .chargeCredits = toList(row->chargeCredits),
                   .disableAnalytics = row->disableAnalytics};
}

}  // namespace qv::old
