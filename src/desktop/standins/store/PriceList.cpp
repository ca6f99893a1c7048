/*
 * Makes a store listing from a product identifier by comparing its end with a fixed table. The
 * price is held in whole cents, and the listing's forms of it are all worked out from that number.
 */
#include "desktop/standins/store/PriceList.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace desktop {
namespace {

struct Entry {
    std::string_view suffix;
    std::string_view title;
    int cents;
};

constexpr int kLowestPrice = 99;

// The first match wins, but no suffix here is the end of another, so the order is free. The part
// ".equip." keeps ".equip.promobigbundle" from matching ".equip.bigbundle".
constexpr Entry kEntries[] = {
    {".removeads", "Remove Ads", 199},
    {".softcurrency.pack1", "Small Coin Pack", 99},
    {".softcurrency.pack2", "Medium Coin Pack", 199},
    {".softcurrency.pack3", "Large Coin Pack", 399},
    {".softcurrency.pack4", "Huge Coin Pack", 999},
    {".energy.pack1", "Small Energy Pack", 99},
    {".energy.pack2", "Medium Energy Pack", 199},
    {".energy.pack3", "Large Energy Pack", 399},
    {".energy.pack4", "Huge Energy Pack", 799},
    {".equip.promobigbundle", "Super Bundle Offer", 199},
    {".equip.bigbundle", "Super Bundle", 299},
    {".equip.cardiobundle", "Cardio Bundle", 99},
    {".equip.musclebundle", "Muscle Bundle", 99},
    {".equip.fatbundle", "Fat Burning Bundle", 99},
};

Entry entryOf(std::string_view identifier) {
    const auto found = std::ranges::find_if(
        kEntries, [&](const Entry& entry) { return identifier.ends_with(entry.suffix); });
    // An unknown product gets its identifier as title. That title only views the caller's text, so
    // the entry must not outlive it.
    return found == std::end(kEntries) ? Entry{{}, identifier, kLowestPrice} : *found;
}

}  // namespace

engine::StoreProduct listingOf(const std::string& identifier) {
    const Entry entry = entryOf(identifier);
    // For 399 cents the price is 3.99, the text "$3.99" and the micros 3990000. The two-digit
    // format keeps a zero, as 305 would give "$3.05".
    return {.productIdentifier = identifier,
            .title = std::string(entry.title),
            .description = "No money is charged.",
            .price = entry.cents / 100.0,
            .localizedPrice = fmt::format("${}.{:02}", entry.cents / 100, entry.cents % 100),
            .priceAmountMicros = entry.cents * 10'000.0,
            .priceCurrencyCode = "USD",
            .priceLocale = "en_US@currency=USD"};
}

}  // namespace desktop
