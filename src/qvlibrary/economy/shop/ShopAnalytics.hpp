#pragma once

#include "qvlibrary/economy/QVProduct.hpp"
#include "qvlibrary/economy/shop/QVShopTransaction.hpp"

/// What the shop and its store layer tell analytics and attribution.
namespace qv::ShopAnalytics {

/// A store request starts. Gives its new request id.
std::string logRequest(const QVProduct& product, const PriceInfo& price);

/// A store transaction is complete. A purchase of a known price also counts as revenue.
void logPurchase(const std::string& productId, const PriceInfo& price,
                 const std::optional<std::string>& requestId, bool isRestore);
void sendPurchaseHits(const std::string& productId, bool isRestore);
void logRestore();

/// To be taken before a purchase with credits, and logged after it.
Json virtualPurchaseParams(const QVProduct& product);
void logVirtualPurchase(const Json& params);
void sendProductHit(const QVProduct& product);

void sendIAPOfferHit(const QVProduct& product, bool accepted);
void sendCreditsOfferHit(const QVProduct& product, bool accepted);

}  // namespace qv::ShopAnalytics
