/*
 * Checks what can be owned or raised by spending: database products, upgradables with levels,
 * items whose levels are products, the game's own item data and the daily video allowance. The
 * tests set a balance or a configuration, act through the manager concerned, and compare levels,
 * prices and what is left of the coins. Some relaunch halfway, so that what follows must come from
 * storage instead of from objects still in memory.
 */
#include "EconomyTest.hpp"
#include "game/config/economy/GTMItemData.hpp"
#include "game/config/economy/VideoOfferManagerConfig.hpp"
#include "qvlibrary/economy/database/QVProductsDB.hpp"
#include "qvlibrary/economy/upgrades/QVUpgradableItems.hpp"
#include "qvlibrary/economy/upgrades/QVUpgradables.hpp"

namespace qv {
namespace {

using game::kCreditSoftCurrency;
using testing::ElementsAre;
using GoodsTest = EconomyTest;

TEST_F(GoodsTest, TheDatabaseKeepsProductsAndCountsBehindTheTemporaryOnes) {
    const CreditAmounts price{{kCreditSoftCurrency, 30}};
    require<QVProductsDB>().createDB({{{.name = "hat",
                                        .productId = "id.hat",
                                        .purchaseCredits = {{"hats", 1}},
                                        .chargeCredits = price},
                                       {.name = "air", .productId = "", .chargeCredits = price}}});
    credits().setCredits(kCreditSoftCurrency, 100);
    Product hat = require<QVProductsDB>().getProduct("hat").value();
    EXPECT_TRUE(hat.canBuyProductWithCredits());
    EXPECT_FALSE(require<QVProductsDB>().getProduct("air")->canBuyProductWithCredits());
    // The local copy is passed in and then asked again: it turns down a second purchase although
    // at least 70 coins remain against a price of 30.
    require<QVProductsDB>().buyProduct(hat);
    EXPECT_FALSE(hat.canBuyProductWithCredits());

    relaunch();
    auto& products = require<QVProductsDB>();
    EXPECT_EQ(products.getProductForId("id.hat")->purchaseCount, 1);
    // This product shares its name with the stored one but has another id. From here the name
    // leads to the new one, while each can still be reached by its id.
    products.addNewProduct({.name = "hat", .productId = "id.cap", .chargeCredits = price});
    Product cap = products.getProduct("hat").value();
    products.buyProduct(cap, true);
    EXPECT_EQ(products.getProductForId("id.cap")->purchaseCount, 1);
    EXPECT_THAT(products.getIAPProductsList(), ElementsAre("id.cap", "id.hat"));
    // Two purchases were made at 30 coins each, yet only 30 of the 100 coins are gone.
    EXPECT_EQ(coins(), 70);
}

TEST_F(GoodsTest, AnUpgradableRisesByPurchasesToItsTopLevel) {
    // The price doubles as the level's info, so reading the info later tells which level has been
    // reached.
    const auto costing = [](double price) {
        return UpgradableConfig::Level{
            .chargeCredits =
                UpgradableConfig::PricesByOption{{"coins", {{kCreditSoftCurrency, price}}}},
            .info = price};
    };
    // The empty first entry is level 1, where the item starts without paying. Reaching level 2
    // costs 10 and level 3 costs 20.
    const UpgradableConfig levels{.levels = {{}, costing(10), costing(20)}};
    credits().setCredits(kCreditSoftCurrency, 35);
    {
        QVUpgradable bike("bike", levels);
        std::vector<int> reached;
        const auto listener =
            sharedBus().listen(QVUpgradables::didUpgradeNotification,
                               [&](QVUpgradable* item) { reached.push_back(item->getLevel()); });
        // The price table offers only the option "coins", so any other option is refused whatever
        // the balance.
        EXPECT_FALSE(bike.canUpgradeWithCurrency("gems"));
        EXPECT_TRUE(bike.canUpgradeWithCurrency("coins"));
        EXPECT_TRUE(bike.upgrade("coins") && bike.upgrade("coins"));
        // There is no fourth level, so nothing is charged: 35 - 10 - 20 leaves the 5 coins checked
        // below.
        EXPECT_FALSE(bike.upgrade("coins"));
        EXPECT_THAT(reached, ElementsAre(2, 3));
        EXPECT_EQ(coins(), 5);
    }
    relaunch();
    // A new object with the same name takes up the stored level 3, whose info is 20. Nothing lies
    // above it, so the next level's info is null.
    QVUpgradable bike("bike", levels);
    EXPECT_EQ(bike.getLevelInfo(), 20);
    EXPECT_TRUE(bike.getNextLevelInfo().is_null());
    bike.resetLevel();
    EXPECT_EQ(bike.getLevel(), 1);
}

TEST_F(GoodsTest, ARulePricesLevelsThatHaveNoRecord) {
    const UpgradableConfig::PriceRule rule = [](const QVUpgradable&, const std::string& credit,
                                                int level) {
        return PriceRecord{{credit, level * 10}};
    };
    // No level is listed here: the price comes from the rule, in whichever credit is asked for.
    // Level 5 costs 5 * 10 = 50, and level 6 has no price because it lies above the maximum.
    const QVUpgradable bike("bike", {.chargeCredits = rule, .maxLevel = 5});
    EXPECT_EQ(bike.getPriceForLevel(5, "gems"), (PriceRecord{{"gems", 50}}));
    EXPECT_FALSE(bike.getPriceForLevel(6, "gems"));
}

TEST_F(GoodsTest, AnItemStandsAtItsHighestBoughtLevel) {
    struct Level {
        std::string product;
    };
    // Each level names the product that unlocks it. Only "iron" is added to the catalogue by this
    // test, so the other two names must do no harm.
    const QVUpgradableItems::Item<Level> item{{{"wood"}, {"iron"}, {"unknown"}}};
    const QVProduct& iron = require<QVProducts>().addNewProduct({.name = "iron"});
    EXPECT_EQ(QVUpgradableItems::getItem(item)->currentLevel, 1);
    // Buying the second level's product is enough to stand there, though the first level's was
    // never bought.
    require<QVProducts>().buyProduct(iron);
    EXPECT_EQ(QVUpgradableItems::getItem(item)->product, "iron");
    EXPECT_FALSE(QVUpgradableItems::getItemLevel(item, 4));
}

TEST_F(GoodsTest, TheGamesItemsArePricedByTheirTags) {
    game::ItemConfigs configs;
    // The name has to go before the item data is built from these configs. The item is still
    // created, with a single space as its pretty name.
    configs.itemNames.erase("kType2Item1");
    const game::GTMItemData data(configs);
    const auto& first = data.items.at("kType1Item1");
    const auto& second = data.items.at("kType2Item1");
    EXPECT_EQ(first.unlockable.price, (Balances{{kCreditSoftCurrency, 250}}));
    EXPECT_THAT(first.upgradable.assets, ElementsAre("kType1A1", "kType1A2"));
    EXPECT_EQ(second.unlockable.price, (Balances{{game::kCreditHardCurrency, 250}}));
    EXPECT_EQ(second.upgradable.price.at(2), (Balances{{kCreditSoftCurrency, 400}}));
    EXPECT_EQ(second.upgradable.assets, std::vector<std::string>(3, "kType2Item1"));
    EXPECT_EQ(second.pretty, " ");
    EXPECT_EQ(data.unlockSaveDBKeys.at("type2"), "unlocked_type2s");
}

TEST_F(GoodsTest, TheVideoAllowanceRefillsOnceADay) {
    QVTrialsManager videos(game::videoOfferManagerConfig());
    videos.init();
    videos.addCurrentTrials(-3);
    // The allowance is used up first. After 13 hours it is still 0, and after 26 hours, more than
    // a day, it is back at 3.
    for (const double expected : {0, 3}) {
        skip(std::chrono::hours(13));
        videos.check();
        EXPECT_EQ(videos.getCurrentTrials(), expected);
    }
}

}  // namespace
}  // namespace qv
