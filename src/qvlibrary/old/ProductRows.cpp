#include "qvlibrary/old/ProductRows.hpp"

#include "qvlibrary/persistence/QVDB.hpp"

namespace qv::old {
namespace {

std::optional<Json> toTable(const CreditList& list) {
    if (!list) return std::nullopt;
    Json table = Json::array();
    for (const auto& [name, quantity] : *list) {
        table.push_back({{"name", name}});
        if (quantity) table.back()["quantity"] = *quantity;
    }
    return std::make_optional(table);
}

CreditList toList(const std::optional<Json>& table) {
    if (!table || !table->is_structured()) return std::nullopt;
    std::vector<CreditEntry> list;
    for (const Json& entry : asList(*table)) {
        if (const auto name = asText(field(entry, "name"))) {
            list.push_back({*name, asNumber(field(entry, "quantity"))});
        }
    }
    return list;
}

}  // namespace

ProductRows::ProductRows() : rows_(persistent<Row>("Product")) {
    rows_.has_p("purchaseCredits", &Row::purchaseCredits)
        .has_p("extraCredits", &Row::extraCredits)
        .has_p("chargeCredits", &Row::chargeCredits)
        .has_p("productId", &Row::productId)
        .has_p("consumable", &Row::consumable)
        .has_p("disableAnalytics", &Row::disableAnalytics)
        .has_p("name", &Row::name)
        .establish_connection(QVDB::path());
    rows_.execute(
        sql::raw("CREATE TABLE IF NOT EXISTS product (id INTEGER PRIMARY KEY, "
                 "purchaseCredits CHAR, extraCredits CHAR, chargeCredits CHAR, productId CHAR, "
                 "consumable CHAR, disableAnalytics CHAR, name CHAR)"));
}

void ProductRows::insert(const Product& product) const {
    rows_.create(Row{.purchaseCredits = toTable(product.purchaseCredits),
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

std::vector<std::string> ProductRows::productIds() const {
    std::vector<std::string> identifiers;
    for (const Row& row : rows_.find()) {
        if (row.productId && !row.productId->empty()) identifiers.push_back(*row.productId);
    }
    return identifiers;
}

}  // namespace qv::old
