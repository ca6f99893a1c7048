#include "qvlibrary/economy/database/CreditList.hpp"

#include <nlohmann/json.hpp>

#include "qvlibrary/core/Assert.hpp"

namespace qv::creditLists {

CreditAmounts amountsOf(const CreditList& list) {
    CreditAmounts amounts;
    for (const auto& [name, quantity] : list.value_or(CreditList::value_type{})) {
        amounts.push_back({name, quantity.value_or(0)});
    }
    return amounts;
}

CreditList listOf(const CreditAmounts& amounts) {
    std::vector<CreditEntry> list;
    for (const auto& [name, quantity] : amounts) {
        list.push_back({name, quantity});
    }
    return list;
}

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

std::optional<double> chargeOf(const CreditList& charges, std::string_view creditName) {
    if (!charges) return std::nullopt;
    for (const CreditEntry& charge : *charges) {
        ensure(charge.quantity,
               "ERROR : QVProduct : quantityChargeCredits - no quantity found for a chargeCredit "
               "already defined");
        if (charge.name == creditName) return charge.quantity;
    }
    return std::nullopt;
}

}  // namespace qv::creditLists
