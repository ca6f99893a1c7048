#pragma once

#include <nlohmann/json.hpp>

#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/economy/QVCredits.hpp"
#include "qvlibrary/economy/QVProduct.hpp"

namespace qv {

class QVUpgradable;

/// Quantities by credit name.
using PriceRecord = Balances;

struct UpgradableConfig {
    using PricesByOption = std::map<std::string, PriceRecord>;
    using PriceRule = std::function<std::optional<PriceRecord>(
        const QVUpgradable&, const std::string& paymentOption, int level)>;
    using InfoRule = std::function<Json(const QVUpgradable&, int level)>;
    using Prices = std::variant<PricesByOption, PriceRule>;

    struct Level {
        Prices chargeCredits;  ///< Of reaching this level.
        Json info = Json::object();
        InfoRule infoRule;  ///< In place of `info`.
    };

    std::vector<Level> levels;  ///< From level 1.

    // What is given here holds for all levels, in place of their own.
    std::optional<Prices> chargeCredits;
    Json info;
    InfoRule infoRule;

    std::optional<int> maxLevel;  ///< The number of levels when absent.
    bool disableAnalytics = true;
};

/// Something that is improved level by level for credits. Its level is one more than the purchase
/// count of a product of its name, so it lasts from launch to launch.
class QVUpgradable {
public:
    QVUpgradable(std::string name, UpgradableConfig configuration);
    QVUpgradable(const QVUpgradable&) = delete;
    QVUpgradable& operator=(const QVUpgradable&) = delete;

    const std::string& name() const { return product_.name; }
    int getLevel() const { return product_.getPurchaseCount() + 1; }
    int getMaxLevel() const;
    void resetLevel() { product_.resetPurchaseCount(); }

    /// Nothing above the top level, or for an option in which the level has no price.
    std::optional<PriceRecord> getPriceForLevel(int level, const std::string& paymentOption) const;
    std::optional<PriceRecord> getNextLevelPrice(const std::string& paymentOption) const {
        return getPriceForLevel(getLevel() + 1, paymentOption);
    }

    /// Null above the top level.
    Json getInfoForLevel(int level) const;
    Json getLevelInfo() const { return getInfoForLevel(getLevel()); }
    Json getNextLevelInfo() const { return getInfoForLevel(getLevel() + 1); }

    bool canUpgradeWithCurrency(const std::string& paymentOption);

    /// Asks the shop, whose signals tell the outcome. False only at the top level.
    bool upgrade(const std::string& paymentOption, std::optional<std::string> offerIAP = {},
                 std::optional<std::string> offerMSG = {});

private:
    UpgradableConfig::Level levelRecord(int level) const;

    /// Gives the product the next level's price; false when there is no next level.
    bool priceNextLevel(const std::string& paymentOption);

    UpgradableConfig configuration_;
    QVProduct product_;
    Connection onDidBuy_;
};

namespace QVUpgradables {

inline const Signal<QVUpgradable*> didUpgradeNotification{"kQVUpgradableDidUpgradeNotification"};

}  // namespace QVUpgradables
}  // namespace qv
