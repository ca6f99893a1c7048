#pragma once

#include "engine/base/Json.hpp"
#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/economy/QVProduct.hpp"

namespace qv {

/// A credit as a row lists it, where the quantity may be missing.
struct CreditEntry {
    std::string name;
    std::optional<double> quantity;

    bool operator==(const CreditEntry&) const = default;
};

/// An absent list is not an empty one: without a price, credits cannot buy a product.
using CreditList = std::optional<std::vector<CreditEntry>>;

namespace creditLists {

/// A missing quantity is 0.
CreditAmounts amountsOf(const CreditList& list);
CreditList listOf(const CreditAmounts& amounts);

std::optional<Json> toTable(const CreditList& list);
CreditList toList(const std::optional<Json>& table);

/// Throws when it meets a charge without a quantity on its way.
std::optional<double> chargeOf(const CreditList& charges, std::string_view creditName);

}  // namespace creditLists
}  // namespace qv
