#pragma once

#include <nlohmann/json.hpp>

#include "qvlibrary/persistence/QVDB.hpp"
#include "qvlibrary/persistence/mapper/MappedClass.hpp"

namespace qv {

/// The columns that every version of the table "product" has.
struct ProductRow : Persistent {
    std::optional<std::int64_t> id;
    std::optional<Json> purchaseCredits;
    std::optional<Json> extraCredits;
    std::optional<Json> chargeCredits;
    std::optional<std::string> productId;
    bool consumable = false;
    bool disableAnalytics = false;
    std::string name;
};

/// The mapped class of that table, connected to the library's database.
template <std::derived_from<ProductRow> Row>
MappedClass<Row> connectProductClass() {
    auto rows = persistent<Row>("Product");
    rows.has_p("purchaseCredits", &Row::purchaseCredits)
        .has_p("extraCredits", &Row::extraCredits)
        .has_p("chargeCredits", &Row::chargeCredits)
        .has_p("consumable", &Row::consumable)
        .has_p("productId", &Row::productId)
        .has_p("name", &Row::name)
        .has_p("disableAnalytics", &Row::disableAnalytics)
        .establish_connection(QVDB::path());
    return rows;
}

/// The store identifiers that are set and not empty.
template <std::derived_from<ProductRow> Row>
std::vector<std::string> productIdsIn(const MappedClass<Row>& rows) {
    std::vector<std::string> identifiers;
    for (const Row& row : rows.find()) {
        if (row.productId && !row.productId->empty()) identifiers.push_back(*row.productId);
    }
    return identifiers;
}

}  // namespace qv
