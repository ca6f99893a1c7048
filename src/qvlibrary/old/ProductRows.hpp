#pragma once

#include <nlohmann/json.hpp>

#include "qvlibrary/old/Product.hpp"
#include "qvlibrary/persistence/mapper/MappedClass.hpp"

namespace qv::old {

/// The table "product" of the library's database, which is made if it is not there. Whatever fails
/// in it throws.
class ProductRows {
public:
    ProductRows();

    void insert(const Product& product) const;

    /// The first row with that value in the column.
    std::optional<Product> findFirst(const std::string& column, std::string_view value) const;

    std::vector<std::string> productIds() const;

    void close() { rows_.close_connection(); }

private:
    struct Row : Persistent {
        std::optional<std::int64_t> id;
        std::optional<Json> purchaseCredits;
        std::optional<Json> extraCredits;
        std::optional<Json> chargeCredits;
        std::optional<std::string> productId;
        bool consumable = false;
        bool disableAnalytics = false;
        std::string name;
    };

    MappedClass<Row> rows_;
};

}  // namespace qv::old
