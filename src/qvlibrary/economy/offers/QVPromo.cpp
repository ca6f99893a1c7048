/*
 * Fetches a JSON document of promotions, keeps them by tag and shows them as alerts that can lead
 * to a purchase. The constructor starts the fetch and repeats it on resume; `receiveDocument`
 * turns the entries into promotions and then asks for "InitPromotion". `displayPromo` counts the
 * showing in a saved table before it opens the alert, whose answer goes on to the shop.
 */
#include "qvlibrary/economy/offers/QVPromo.hpp"

#include "engine/base/Application.hpp"
#include "engine/native/Alerts.hpp"
#include "engine/net/Http.hpp"
#include "qvlibrary/economy/QVProducts.hpp"
#include "qvlibrary/economy/QVShop.hpp"
#include "qvlibrary/economy/database/Product.hpp"
#include "qvlibrary/economy/levels/SavePlace.hpp"
#include "qvlibrary/persistence/tables/SavedValues.hpp"

namespace qv {
namespace {

// The accept button's place, counted from 1, in the list that `displayPromo` passes; the two must
// change together.
constexpr int kAcceptPromotionButton = 2;

/// The catalogue's product of a name, or the one that a record adds to it.
const QVProduct* promotedProduct(const Json& described) {
    auto& products = require<QVProducts>();
    if (const auto name = asText(described)) return products.getProduct(*name);
    const auto name = asText(field(described, "name"));
    // With neither a text nor a named record there is no product; the alert can still appear, but
    // accepting it buys nothing.
    if (!name) return nullptr;

    Product product;
    product.name = *name;
    product.productId = asText(field(described, "productId"));
    product.consumable = asBool(field(described, "consumable")).value_or(false);
    product.purchaseCredits.emplace(field(described, "purchaseCredits"));
    product.chargeCredits.emplace(field(described, "chargeCredits"));
    return &products.addNewProduct(product.record());
}

/// Counts a showing, unless the limit is reached.
bool countShowing(const std::string& id, int limit) {
    const SavePlace place{"QVPromo.json"};
    Json counts = place.read();
    SavedValues values("QVPromo", counts, "QVPromo.json");
    const Json& entry = field(counts, id);
    // An absent entry only means that the promotion was not shown before; any other value that is
    // not a record is noted as damage.
    if (!entry.is_null() && !entry.is_object()) values.noteUnreadable();
    const std::int64_t shown = values.orDefault(field(entry, "showCount"), asCount, 0);
    // Comes before the write below, while a damaged table is still as it was found.
    values.keepAsideIfDamaged();
    // With a limit of 1, the first call finds 0 and stores 1, and the second finds 1 and refuses.
    // A limit of 0 refuses at once; a negative one skips the test, but showings are still counted.
    if (limit >= 0 && shown >= limit) return false;
    counts[id] = {{"showCount", shown + 1}};
    place.write(counts);
    return true;
}

}  // namespace

QVPromo::QVPromo() {
    const auto* config = findModule<QVPromoConfig>();
    if (!config) return;
    fetch(config->url);
    onResume_ = require<Application>().on(SystemEvent::Type::resume,
                                          [this, url = config->url] { fetch(url); });
}

void QVPromo::fetch(const std::string& url) {
    request_ = require<Http>().request(
        {.url = url}, [this](const HttpResponse& response) { receiveDocument(response); });
}

void QVPromo::receiveDocument(const HttpResponse& response) {
    // After an error or an empty body, the promotions of earlier fetches stay and nothing is
    // displayed.
    if (response.isError || response.text.empty()) return;
    const Json document = parseJson(response.text).value_or(nullptr);
    // Entries merge by tag: a new one replaces its namesake, and tags absent from this document
    // keep what they had.
    for (const auto& entry : asRecord(document).items()) {
        if (entry.value().is_object())
            promotions_[entry.key()] = promotionOf(entry.key(), entry.value());
    }
    displayPromo("InitPromotion");
}

auto QVPromo::promotionOf(const std::string& tag, const Json& entry) -> Promotion {
    const Json& id = field(entry, "id");
    // A numeric id becomes its JSON text, so 12 and "12" share one count; without an id the tag
    // serves.
    return {.id = id.is_number() ? toJsonText(id) : asText(id).value_or(tag),
            .product = promotedProduct(field(entry, "product")),
            .alertText = asText(field(entry, "alertText")).value_or(""),
            .limit = asInt(field(entry, "limit")).value_or(1),
            .acceptButton = asText(field(entry, "acceptButton")).value_or("Yes!"),
            .refuseButton = asText(field(entry, "refuseButton")).value_or("No, thanks.")};
}

void QVPromo::displayPromo(const std::string& tag) const {
    if (!promotions_.contains(tag)) return;
    const Promotion& promotion = promotions_.at(tag);
    if (!countShowing(promotion.id, promotion.limit)) return;

    // Captures the product pointer and not the promotion, which a later fetch may overwrite while
    // the alert is open.
    const auto sell = [product = promotion.product](AlertAnswer answer) {
        if (!product || answer.button != kAcceptPromotionButton) return;
        require<QVShop>().buy(product, {.isIAP = product->productIsIAP(), .blockInterface = true});
    };
    require<Alerts>().show({.title = "Special Offer",
                            .message = promotion.alertText,
                            .buttons = {promotion.refuseButton, promotion.acceptButton},
                            .onAnswer = sell});
}

}  // namespace qv
