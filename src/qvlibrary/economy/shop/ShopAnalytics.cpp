/*
 * Turns the steps of a sale into analytics events, hits and revenue reports. The functions build
 * their parameters from the product and price they are given and send them at once, so nothing is
 * kept here between calls. What ties a request to its purchase is the id that logRequest returns,
 * which the caller has to hand back to logPurchase. A purchase with credits is logged in two steps
 * instead, because its parameters hold balances that the purchase itself changes.
 */
#include "qvlibrary/economy/shop/ShopAnalytics.hpp"

#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/analytics/attribution/QVAppTracker.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"
#include "qvlibrary/economy/QVCredits.hpp"

namespace qv::ShopAnalytics {
namespace {

constexpr const char* kInAppCategory = "QV-In App Purchase";
constexpr const char* kProductCategory = "QV-Product";

// The balance is read at the moment of the call, so this has to run before the credits change.
// With 50 coins and a grant of 10 it writes current_coins 50 and delta_coins 10, not the resulting
// 60. A credit that is added twice keeps its last delta, not the sum.
void addChange(Json& params, const std::string& credit, double delta) {
    params["current_" + credit] = require<QVCredits>().getCredits(credit);
    params["delta_" + credit] = delta;
}

void addGrants(Json& params, const QVProduct& product) {
    for (const auto& [name, quantity] : product.purchaseCredits)
        addChange(params, name, quantity);
    for (const auto& [name, quantity] : product.extraCredits)
        addChange(params, name, quantity);
}

// An unknown price or currency leaves its key out, so the event carries no null or zero that could
// pass for a real price.
void addPrice(Json& params, const PriceInfo& info) {
    if (info.price) params["qv_price"] = *info.price;
    if (info.currencyCode) params["qv_currency_code"] = *info.currencyCode;
}

// The exception ends here and is sent on as an error message, which lets the caller go on to its
// next service.
void tryLoggingOn(const std::string& service, const Action& logging) {
    try {
        logging();
    } catch (const std::exception& error) {
        QVErrorAnalytics::sendErrorMessage("Could't log purchase on " + service + ": " +
                                           error.what());
    }
}

/// One service's failure does not keep the revenue from the next.
void reportRevenue(const std::string& id, double price, const std::string& currency,
                   const Json& params) {
    tryLoggingOn("AppsFlyer", [&] { require<QVAppTracker>().logPurchase(id, price, currency); });
    tryLoggingOn("GA", [&] { analytics().sendPurchaseHit(id, price, currency); });
    QVSafeCall::safeCall([&] { analytics().logPurchase(id, price, currency, params); });
}

}  // namespace

std::string logRequest(const QVProduct& product, const PriceInfo& price) {
    analytics().sendEventHit(kInAppCategory, "Request", product.productId);
    std::string requestId = QVAnalytics::generateUniqueString();
    Json params = {{"product_id", product.productId.value_or("")}, {"qv_iap_id", requestId}};
    addGrants(params, product);
    addPrice(params, price);
    analytics().logEvent("qv_iap_request", params);
    return requestId;
}

void logPurchase(const std::string& productId, const PriceInfo& price,
                 const std::optional<std::string>& requestId, bool isRestore) {
    Json params = {{"product_id", productId}, {"qv_purchase_restore", isRestore}};
    if (requestId) params["qv_iap_id"] = *requestId;
    addPrice(params, price);
    // A restore brings back something already paid for, so it is logged below but adds no revenue.
    // Revenue also needs both the amount and the currency; with one of them missing, just the
    // event is sent.
    if (!isRestore && price.price && price.currencyCode) {
        reportRevenue(productId, *price.price, *price.currencyCode, params);
    }
    QVSafeCall::safeCall([&] { analytics().logEvent("qv_iap_purchase", params); });
}

// Both hits go out in one call. A restore changes the action in the first category, but is still
// counted as "IAP" in the second.
void sendPurchaseHits(const std::string& productId, bool isRestore) {
    QVAnalytics::HitConfig hits;
    hits[kInAppCategory][isRestore ? "Restore" : "Purchase"].label = productId;
    hits[kProductCategory]["IAP"].label = productId;
    analytics().sendMultipleHits(hits);
}

void logRestore() {
    analytics().logEvent("qv_restore_purchases");
}

Json virtualPurchaseParams(const QVProduct& product) {
    Json params = {{"product_name", product.name}, {"purchaseCount", product.getPurchaseCount()}};
    addGrants(params, product);
    for (const auto& [name, quantity] : product.chargeCredits.value_or(CreditAmounts{})) {
        // Charges are logged as negative deltas: a price of 30 coins gives delta_coins -30, beside
        // the positive deltas of the grants.
        addChange(params, name, -quantity);
    }
    return params;
}

void logVirtualPurchase(const Json& params) {
    analytics().logEvent("qv_virtual_purchase", params);
}

void sendProductHit(const QVProduct& product) {
    // A missing charge list and an empty one both mean free, which also keeps front() below from
    // being called on an empty list. Where several credits are charged, the hit names the first.
    const bool isFree = !product.chargeCredits || product.chargeCredits->empty();
    const CreditAmount charge = isFree ? CreditAmount{"Free"} : product.chargeCredits->front();
    analytics().sendEventHit(kProductCategory, charge.name, product.name, charge.quantity);
}

void sendIAPOfferHit(const QVProduct& product, bool accepted) {
    analytics().sendEventHit("QV-IAP Offer", accepted ? "Accepted" : "Refused", product.productId);
}

void sendCreditsOfferHit(const QVProduct& product, bool accepted) {
    analytics().sendEventHit("QV-Credits Offer", accepted ? "Accept" : "Refuse", product.name);
}

}  // namespace qv::ShopAnalytics
