#include "engine/native/StoreRecords.hpp"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// In the order of `StoreTransaction::State`.
constexpr std::array<std::string_view, 6> kStateNames{"purchased", "restored", "failed",
                                                      "cancelled", "consumed", "unknown"};

StoreTransaction::State parseState(std::string_view name) {
    const auto found = std::ranges::find(kStateNames, name);
    if (found == kStateNames.end()) return StoreTransaction::State::unknown;
    return static_cast<StoreTransaction::State>(found - kStateNames.begin());
}

template <class Value>
void putIfSet(Json& record, const char* key, const std::optional<Value>& value) {
    if (value) record[key] = *value;
}

}  // namespace

StoreProduct StoreProduct::fromJson(const Json& record) {
    return {.productIdentifier = asText(field(record, "productIdentifier")).value_or(""),
            .title = asText(field(record, "title")),
            .description = asText(field(record, "description")),
            .price = asNumber(field(record, "price")),
            .localizedPrice = asText(field(record, "localizedPrice")),
            .priceAmountMicros = asNumber(field(record, "priceAmountMicros")),
            .priceCurrencyCode = asText(field(record, "priceCurrencyCode")),
            .priceLocale = asText(field(record, "priceLocale"))};
}

Json StoreProduct::toJson() const {
    Json record = {{"productIdentifier", productIdentifier}};
    putIfSet(record, "title", title);
    putIfSet(record, "description", description);
    putIfSet(record, "price", price);
    putIfSet(record, "localizedPrice", localizedPrice);
    putIfSet(record, "priceAmountMicros", priceAmountMicros);
    putIfSet(record, "priceCurrencyCode", priceCurrencyCode);
    putIfSet(record, "priceLocale", priceLocale);
    return record;
}

StoreTransaction StoreTransaction::fromJson(const Json& record) {
    return {.state = parseState(asText(field(record, "state")).value_or("")),
            .productIdentifier = asText(field(record, "productIdentifier")).value_or(""),
            .errorType = asInt(field(record, "errorType")),
            .errorString = asText(field(record, "errorString")).value_or(""),
            .isError = asBool(field(record, "isError")).value_or(false),
            .details = record};
}

Json StoreTransaction::toJson() const {
    Json record = asRecord(details);
    record["state"] = kStateNames.at(static_cast<std::size_t>(state));
    record["productIdentifier"] = productIdentifier;
    putIfSet(record, "errorType", errorType);
    if (!errorString.empty()) record["errorString"] = errorString;
    if (isError) record["isError"] = true;
    return record;
}

}  // namespace engine
