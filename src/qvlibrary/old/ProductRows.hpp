#pragma once

#include "qvlibrary/economy/database/ProductRow.hpp"
#include "qvlibrary/old/Product.hpp"

namespace qv::old {

/// The table "product" of the library's database, which is made if it is not there. Whatever fails
/// in it throws.
class ProductRows {
public:
    ProductRows();

    void insert(const Product& product) const;

    /// The first row with that value in the column.
    std::optional<Product> findFirst(const std::string& column, std::string_view value) const;

    std::vector<std::string> productIds() const { return productIdsIn(rows_); }

    void close() { rows_.close_connection(); }

private:
    MappedClass<ProductRow> rows_;
};

}  // namespace qv::old
