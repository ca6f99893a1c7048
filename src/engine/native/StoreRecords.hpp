#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Json.hpp"

namespace engine {

/// A product as a store lists it. Each store gives some of the fields.
struct StoreProduct {
    std::string productIdentifier;
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<double> price;
    std::optional<std::string> localizedPrice;
    std::optional<double> priceAmountMicros;
    std::optional<std::string> priceCurrencyCode;
    std::optional<std::string> priceLocale;

    static StoreProduct fromJson(const Json& record);
    Json toJson() const;
};

/// What a store reports of a purchase.
struct StoreTransaction {
    enum class State { purchased, restored, failed, cancelled, consumed, unknown };

    State state = State::unknown;
    std::string productIdentifier;
    std::optional<int> errorType;
    std::string errorString;
    bool isError = false;
    Json details;  ///< The store's own fields, which only the store reads.

    static StoreTransaction fromJson(const Json& record);
    Json toJson() const;
};

}  // namespace engine
