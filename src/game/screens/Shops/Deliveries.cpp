/*
 * Turns a finished purchase into goods on a client's case. An order notes which client was
 * current, the store's answer looks that client up again, and `goodsOf` says what the product does
 * to a case. With no client to be found, the product's name goes into the settings and is handed
 * over when a case is chosen. Both paths rely on `goodsOf`, so a product that it does not know is
 * passed over in either.
 */
#include "game/screens/Shops/Deliveries.hpp"

#include "game/model/CaseManager.hpp"
#include "game/screens/ContentBundles/BundlesData.hpp"
#include "game/screens/ContentDietManager/ShakesData.hpp"
#include "game/ui/GameSignals.hpp"
#include "qvlibrary/analytics/tags/QVTagsManager.hpp"
#include "qvlibrary/economy/ShopSignals.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace game {
namespace {

/// The names of the products that wait for a client.
constexpr char kKeptKey[] = "UndeliveredProducts";

using Goods = std::function<void(Case&)>;

/// Empty for a product that is nothing but credits.
Goods goodsOf(const std::string& product) {
    // The first table that knows the name decides, so a name found in two of them gives the goods
    // of the earlier one. The functions returned hold bare pointers to table entries, which is why
    // both callers run them at once and store the name, not the function.
    if (const Equipment* gadget = EquipmentData::getEquipmentByProduct(product)) {
        return [gadget](Case& client) { client.addEquipment(*gadget); };
    }
    if (const Bundle* bundle = bundleByProduct(product)) {
        return [bundle](Case& client) { giveBundle(*bundle, client); };
    }
    if (const Shake* shake = shakeByProduct(product)) {
        return [shake](Case& client) { client.addStat(shake->stat, shake->bonus); };
    }
    if (const double amount = energyValueOf(product); amount > 0) {
        return [amount](Case& client) {
            QVTrialsManager energy(client.energyManagerConfig());
            // The client served may not be the one on screen, so the two are compared by address
            // before the energy bar is told.
            giveEnergy(energy, amount, &client == require<CaseManager>().getCurrentCase().get());
        };
    }
    return {};
}

void keep(const std::string& product) {
    auto& settings = require<QVSettings>();
    // Anything but an array, such as the null that `deliverKept` leaves behind, starts a new list.
    // A product bought twice is listed twice, and so given twice.
    const Json stored = settings.read(kKeptKey);
    Json kept = stored.is_array() ? stored : Json::array();
    kept.push_back(product);
    settings.write(kKeptKey, std::move(kept));
}

}  // namespace

Deliveries::Deliveries() {
    auto& bus = sharedBus();
    // The player may switch clients before the store answers, so the client is noted when the
    // order is made. The map holds it weakly and does not keep a case alive. A second order of the
    // same product replaces the first one's client.
    connections_ += bus.listen(kNotificationWillBuyIAP, [this](const QVProduct& product) {
        orderedFor_[product.name] = require<CaseManager>().getCurrentCase();
    });
    connections_ +=
        bus.listen(kNotificationDidBuy, [this](const QVProduct& product) { didBuy(product); });
    connections_ += bus.listen(kCurrentCaseChosen, [this] { deliverKept(); });
}

void Deliveries::didBuy(const QVProduct& product) {
    // Taken before the goods are looked up, so that the order is also cleared for a product that
    // is nothing but credits.
    const Ref<Case> client = takeRecipient(product.name);
    const Goods goods = goodsOf(product.name);
    if (!goods) return;
    client ? goods(*client) : keep(product.name);
}

Ref<Case> Deliveries::takeRecipient(const std::string& product) {
    // Extracting removes the order, so it serves one answer; a second answer for the same product
    // finds none and goes to the current client.
    const auto order = orderedFor_.extract(product);
    const Ref<Case> client = order ? order.mapped().lock() : nullptr;
    return client && !client->hasEnded() ? client : require<CaseManager>().getCurrentCase();
}

void Deliveries::deliverKept() {
    auto& settings = require<QVSettings>();
    const Json kept = settings.read(kKeptKey);
    const Ref<Case> client = require<CaseManager>().getCurrentCase();
    // Without a client the list stays as it is, for the next choice.
    if (kept.is_null() || !client) return;
    for (const Json& product : asList(kept)) {
        if (const Goods goods = goodsOf(asText(product).value_or(""))) goods(*client);
    }
    // Cleared once the whole list has been gone through; otherwise the next choice of a client
    // would give the same goods again.
    settings.write(kKeptKey, nullptr);
}

double energyValueOf(const std::string& product) {
    return tags().getTable("kEnergyValueForProduct").getNumber(product, 0);
}

void giveEnergy(QVTrialsManager& energy, double amount, bool isCurrentClient) {
    // The bar is told the amount gained, not the new total, and before the total changes.
    if (isCurrentClient) sharedBus().notify(kUpdateEnergyBar, amount);
    energy.addCurrentTrials(amount);
}

}  // namespace game
