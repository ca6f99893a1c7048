/*
 * Exercises the old product, trial and analytics modules on top of the current credits, plugins
 * and configuration. Modules are loaded by name through QVRequire after launch has defined them,
 * and some tests unload them again to see the replaced service return. Purchases and refills are
 * read back as credit balances, and analytics through a fake plugin that records its calls.
 * Relaunches and clock skips separate what is stored from what lives in memory.
 */
#include "engine/base/Faults.hpp"
#include "qvlibrary/analytics/QVAnalyticsConfig.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/economy/QVCredits.hpp"
#include "qvlibrary/old/LegacyServices.hpp"
#include "qvlibrary/old/QVAnalyticsV1.hpp"
#include "qvlibrary/old/QVProductsDBV1.hpp"
#include "qvlibrary/old/QVTrialsManagerV1.hpp"
#include "support/LibraryTest.hpp"

namespace qv::old {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Credits = std::vector<CreditEntry>;

class LegacyEconomyTest : public support::LibraryTest {
protected:
    void onLaunch() override {
        LibraryTest::onLaunch();
        defineLegacyServices();
    }

    // The name and the type must belong together, which is why the helpers below each fix one
    // pair.
    template <class Module>
    static Module& load(const char* name) {
        return *require<QVRequire>().load<Module>(name);
    }

    static QVProductsDBV1& products() { return load<QVProductsDBV1>("QVProductsDB-v1"); }
    static QVTrialsManagerV1& trials() { return load<QVTrialsManagerV1>("QVTrialsManager-v1"); }
    static double balance(const char* name) { return require<QVCredits>().getCredits(name); }

    // Buying it costs 10 coins and gives three kinds of credit. The hat and the feathers mark it
    // as owned, while the stars are extras that do not.
    const Product hat{.name = "hat",
                      .productId = "com.hat",
                      .purchaseCredits = Credits{{"hat", 1}, {"feather", 2}},
                      .extraCredits = Credits{{"stars", 3}},
                      .chargeCredits = Credits{{"coins", 10}},
                      .disableAnalytics = true};
};

TEST_F(LegacyEconomyTest, RowsLastAndTheCatalogueIsSearchedFirst) {
    products().createDB({{"hat", hat}, {"o'clock", {.consumable = true}}});
    // A second row for "hat" joins the first instead of replacing it: a lookup by name still finds
    // the first, and the list of ids shows both.
    products().createDB({{"hat", {.productId = "com.later"}}});
    relaunch();
    // Set after the relaunch, so the rows above can only come from storage while "cap" can only
    // come from the catalogue.
    require<ConfigQVProducts>().products = {{"cap", {.productId = "com.cap"}}};
    EXPECT_EQ(products().getProduct("hat"), hat);
    EXPECT_EQ(products().getProduct("o'clock"), (Product{.name = "o'clock", .consumable = true}));
    EXPECT_EQ(products().getProductForId("com.cap")->name, "cap");
    // Quotes in a name are searched for as text, so this finds no row, just as "o'clock" above is
    // found intact.
    EXPECT_EQ(products().getProduct("' OR 1 --"), std::nullopt);

    // The new product enters the catalogue and hides the stored row of the same name. The list of
    // ids is read from the rows alone, so it shows neither "com.new" nor "com.cap".
    products().addNewProduct({.name = "hat", .productId = "com.new"});
    EXPECT_EQ(products().getProduct("hat")->productId, "com.new");
    EXPECT_THAT(products().getIAPProductsList(), ElementsAre("com.hat", "com.later"));
}

TEST_F(LegacyEconomyTest, AProductIsBoughtWhileItsCreditsAreHeld) {
    EXPECT_FALSE(hat.canBuyProductWithCredits());
    require<QVCredits>().setCredits("coins", 25);
    EXPECT_TRUE(hat.canBuyProductWithCredits());
    products().buyProduct(hat);
    // A purchase that comes from IAP takes no coins, so 25 - 10 = 15 remain. The stars are given
    // both times, 3 + 3 = 6, but the count of a product that is not consumable stays at 1.
    products().buyProduct(hat, /*fromIAP=*/true);
    EXPECT_EQ(balance("coins"), 15);
    EXPECT_EQ(balance("stars"), 6);
    EXPECT_EQ(hat.getPurchaseCount(), 1);
    // There are still coins enough, 15 against 10; owning the product is what forbids it. The
    // consumable copy below has no such limit.
    EXPECT_FALSE(hat.canBuyProductWithCredits());

    Product snack = hat;
    snack.consumable = true;
    EXPECT_TRUE(snack.canBuyProductWithCredits());
    // Every purchase credit has to be held, so losing the feathers alone undoes the ownership even
    // though the hat credit is still there.
    require<QVCredits>().setCredits("feather", 0);
    EXPECT_FALSE(hat.alreadyBoughtProduct());

    // With no purchase credits there is none missing, so it counts as bought. The charges are
    // searched in order: "b" is found first, but the way to "c" leads past "a", which has no
    // quantity, and that throws.
    const Product odd{.extraCredits = Credits{{"stars", 3}},
                      .chargeCredits = Credits{{"b", 5}, {"a", {}}, {"c", 1}}};
    EXPECT_TRUE(odd.alreadyBoughtProduct());
    EXPECT_EQ(odd.purchasedCreditsOfType("stars"), 0);
    EXPECT_EQ(hat.purchasedCreditsOfType("stars"), 3);
    EXPECT_EQ(odd.quantityChargeCredit("b"), 5);
    EXPECT_THROW(odd.quantityChargeCredit("c"), std::logic_error);
}

TEST_F(LegacyEconomyTest, LoadingTheProductsPutsThemInThePlaceOfTheCurrentOnes) {
    require<QVProductsConfig>().products = {{.name = "today"}};
    // Taken before the old module loads, and used throughout: the products are exchanged behind
    // this reference, so holders of it need not ask again.
    auto& current = require<QVProducts>();
    products().createDB({{"hat", hat}});
    EXPECT_EQ(current.getProduct("today"), nullptr);
    // A copy, so that it outlives the module that lent it. Its purchase count is still asked of
    // whichever products are current, which is why it falls to 0 after the unloading.
    const QVProduct lent = *current.getProductForId("com.hat");
    current.buyProduct(lent);
    current.buyProduct(lent);
    EXPECT_EQ(lent.getPurchaseCount(), 1);

    require<QVRequire>().unrequire("qvlibrary.old.QVProductsDB-v1");
    EXPECT_NE(current.getProduct("today"), nullptr);
    EXPECT_EQ(lent.getPurchaseCount(), 0);
}

TEST_F(LegacyEconomyTest, TheCreditRefillsByWholeStepsAndDropsTheRest) {
    trials().init();
    skip(12s);
    // One credit is due every 10 seconds, and being late shows as a negative time.
    EXPECT_EQ(trials().timeToUpdate(), -2s);
    // In all 35 seconds have passed, which is 3 whole steps; the other 5 seconds are dropped, so
    // the next credit is a full 10 away. The remaining 47 of 50 take 470 seconds.
    relaunch(23s);
    trials().init();
    trials().check();
    EXPECT_EQ(balance("kCreditTrial"), 3);
    EXPECT_EQ(trials().timeToUpdate(), 10s);
    EXPECT_EQ(trials().timeToFullTrials(), 470s);

    // A clock set back neither takes credits away nor gives any.
    skip(-1h);
    trials().check();
    EXPECT_EQ(balance("kCreditTrial"), 3);
    skip(2h);
    trials().check();
    EXPECT_EQ(balance("kCreditTrial"), 50);

    // The limit of 50 stops refills but does not cut down a balance that was raised above it by
    // other means.
    require<QVCredits>().setCredits("kCreditTrial", 60);
    trials().update();
    EXPECT_EQ(balance("kCreditTrial"), 60);
    EXPECT_EQ(trials().timeToFullTrials(), 0s);
}

struct FakeEventService : FlurryPlugin {
    void init(const std::string& key) override { calls.push_back("init " + key); }
    void logEvent(const std::string& name, const Json& parameters) override {
        // Lets a test see how a throwing service is handled, chosen by the name of the event
        // alone.
        if (name.starts_with("Broken")) throw std::runtime_error("refused");
        calls.push_back(parameters.is_null() ? name : name + " " + toJsonText(parameters));
    }

    std::vector<std::string> calls;
};

TEST_F(LegacyEconomyTest, TheOldAnalyticsNameEventsAfterTheirHits) {
    const auto service = std::make_shared<FakeEventService>();
    require<Plugins>().add(FlurryPlugin::kName, service);
    require<QVAnalyticsConfig>().android = "KEY";
    // Loading puts the old module's wrapper in the place of the plugin, so the service and its key
    // are set up first.
    const auto& analytics = load<QVAnalyticsV1>("QVAnalytics-v1");
    analytics.sendEventHit("Shop", "Buy", "Coins", 5);
    // An empty label is left out of the name, but a value of 0 is kept.
    analytics.sendEventHit("Shop", "Buy", {}, 0);
    analytics.sendSocialHit("Broken", "Post");
    require<Faults>().raise({"boom", "here"});
    takeFaults();
    EXPECT_THAT(std::exchange(service->calls, {}),
                ElementsAre("init KEY", "Shop-Buy-Coins-5", "Shop-Buy-0",
                            R"(analyticsError {"event":"Broken-Post"})",
                            R"(engineError {"error":"boom","stackTrace":"here"})"));

    // Other code that looks the plugin up now gets the wrapper, so its failures too become
    // analyticsError events instead of exceptions.
    const auto found = require<Plugins>().find<FlurryPlugin>(FlurryPlugin::kName);
    found->logEvent("Broken-Elsewhere", nullptr);
    found->logEvent("Elsewhere", nullptr);
    EXPECT_THAT(std::exchange(service->calls, {}),
                ElementsAre(R"(analyticsError {"event":"Broken-Elsewhere"})", "Elsewhere"));

    // In debug mode events go to the console alone, whether sent through the module or the plugin.
    require<ConfigQV>().debug = true;
    analytics.sendEventHit("Only", "Printed");
    found->logEvent("Printed-Too", nullptr);
    EXPECT_THAT(service->calls, IsEmpty());
    EXPECT_THAT(console, testing::IsSupersetOf({"Only-Printed", "Printed-Too"}));

    require<QVRequire>().unrequire("qvlibrary.old.QVAnalytics-v1");
    EXPECT_EQ(require<Plugins>().find<FlurryPlugin>(FlurryPlugin::kName), service);
}

TEST_F(LegacyEconomyTest, WithoutThePhonesServiceTheOldAnalyticsSendNothing) {
    // Set before the relaunch so that the whole launch sees this platform. No call arrives, not
    // even the init, although a key for Android is there.
    device.platformName = "WinPhone";
    relaunch();
    const auto service = std::make_shared<FakeEventService>();
    require<Plugins>().add(FlurryPlugin::kName, service);
    require<QVAnalyticsConfig>().android = "KEY";
    load<QVAnalyticsV1>("QVAnalytics-v1").sendEventHit("Shop", "Buy");
    require<Plugins>().find<FlurryPlugin>(FlurryPlugin::kName)->logEvent("Elsewhere", nullptr);
    EXPECT_THAT(service->calls, IsEmpty());
}

}  // namespace
}  // namespace qv::old
