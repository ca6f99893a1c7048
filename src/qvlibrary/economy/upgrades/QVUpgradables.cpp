/*
 * Sells the levels of an item as repeated purchases of one product. The level follows from the
 * purchase count, so `upgrade` only prices the product and hands a copy to the shop; the purchase
 * signal for that name is then passed on as an upgrade. Checking and upgrading share the product's
 * price, which is rewritten for the payment option at hand.
 */
#include "qvlibrary/economy/upgrades/QVUpgradables.hpp"

#include <utility>

#include "qvlibrary/economy/QVShop.hpp"
#include "qvlibrary/economy/ShopSignals.hpp"

namespace qv {

// `product_` reads `configuration_` because the parameter is already moved from, so
// `configuration_` must stay declared first.
QVUpgradable::QVUpgradable(std::string name, UpgradableConfig configuration)
    : configuration_(std::move(configuration)),
      product_{.name = std::move(name),
               .consumable = true,
               .disableAnalytics = configuration_.disableAnalytics} {
    onDidBuy_ = sharedBus().listen(kNotificationDidBuy, [this](const QVProduct& bought) {
        // Compared by name, as the shop is given a copy and not `product_` itself.
        if (bought.name == product_.name)
            sharedBus().notify(QVUpgradables::didUpgradeNotification, this);
    });
}

int QVUpgradable::getMaxLevel() const {
    return configuration_.maxLevel.value_or(static_cast<int>(configuration_.levels.size()));
}

std::optional<PriceRecord> QVUpgradable::getPriceForLevel(int level,
                                                          const std::string& paymentOption) const {
    if (level > getMaxLevel()) return std::nullopt;
    // A price given for all levels wins. A level without a record, such as level 4 when `maxLevel`
    // is 5 and three levels are listed, gets an empty table and so no price.
    const auto prices = configuration_.chargeCredits.value_or(levelRecord(level).chargeCredits);
    if (const auto* rule = std::get_if<UpgradableConfig::PriceRule>(&prices))
        return (*rule)(*this, paymentOption, level);

    const auto& byOption = std::get<UpgradableConfig::PricesByOption>(prices);
    if (!byOption.contains(paymentOption)) return std::nullopt;
    return byOption.at(paymentOption);
}

Json QVUpgradable::getInfoForLevel(int level) const {
    if (level > getMaxLevel()) return nullptr;
    // The first that is present answers: shared rule, shared info, the level's rule, the level's
    // info.
    if (configuration_.infoRule) return configuration_.infoRule(*this, level);
    if (!configuration_.info.is_null()) return configuration_.info;
    const auto record = levelRecord(level);
    return record.infoRule ? record.infoRule(*this, level) : record.info;
}

bool QVUpgradable::canUpgradeWithCurrency(const std::string& paymentOption) {
    return priceNextLevel(paymentOption) && product_.canBuyProductWithCredits();
}

bool QVUpgradable::upgrade(const std::string& paymentOption, std::optional<std::string> offerIAP,
                           std::optional<std::string> offerMSG) {
    if (!priceNextLevel(paymentOption)) return false;

    // A copy, as a listener that asks about the next level would change the price under the shop.
    const QVProduct product = product_;
    require<QVShop>().buy(&product,
                          {.offerIAP = std::move(offerIAP), .offerMSG = std::move(offerMSG)});
    return true;
}

UpgradableConfig::Level QVUpgradable::levelRecord(int level) const {
    if (level < 1 || std::cmp_greater(level, configuration_.levels.size())) return {};
    return configuration_.levels[static_cast<std::size_t>(level - 1)];
}

bool QVUpgradable::priceNextLevel(const std::string& paymentOption) {
    if (getLevel() >= getMaxLevel()) return false;
    // Cleared first, so that an option without a price doesn't inherit the one asked about before.
    // The result is still true then, as it tells only that a next level exists.
    product_.chargeCredits.reset();
    if (const auto price = getNextLevelPrice(paymentOption)) {
        product_.chargeCredits.emplace();
        for (const auto& [credit, quantity] : *price) {
            product_.chargeCredits->push_back({credit, quantity});
        }
    }
    return true;
}

}  // namespace qv
