/*
 * Covers the two tables behind the game's economy, credit balances and product counts, with the
 * path between them: buying a product takes its charges from the balances, adds its credits and
 * raises a count. Both tables are loaded on first use, so a test plants its file after a relaunch
 * and before the first question. Entries that cannot be read are replaced one by one, and the
 * whole table is kept as a copy ending in ".damaged". The rest deals with when a balance is
 * written, announced and logged.
 */
#include "EconomyTest.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/analytics/QVAnalyticsConfig.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace qv {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kTable = "QVCreditsFile.json";

using CreditsTest = EconomyTest;
using ProductsTest = EconomyTest;

TEST_F(CreditsTest, InitialBalancesFillOnlyWhatTheSavedTableLacks) {
    require<QVTableToDisk>().write({{kCreditSoftCurrency, 12.5}, {kCreditNoAds, "damaged"}},
                                   kTable);

    // This first question loads the table. An unknown credit reads as 0 and is not added, as the
    // saved table below has no entry for it.
    EXPECT_EQ(credits().getCredits("kCreditUnknown"), 0);
    credits().saveCredits();

    // The readable 12.5 stays, the unreadable entry gets its initial 0, and the missing video
    // offer gets its initial 3.
    EXPECT_EQ(stored(kTable),
              Json({{kCreditSoftCurrency, 12.5}, {kCreditNoAds, 0}, {kCreditVideoOffer, 3}}));
    EXPECT_THAT(takeFaults(), ElementsAre("QVCredits: Table 'QVCreditsFile.json' is damaged."));
}

TEST_F(CreditsTest, ATableWithABalanceThatCannotBeReadIsKeptAsideAndTheOthersKept) {
    struct Case {
        const char* stored;
        double coins;
        double noAds;
        bool damaged;
    };
    // A balance that is refused counts as 0 and leaves its neighbours alone, so `kCreditNoAds`
    // keeps its 1 beside a damaged entry. Exactly 2^53, 9007199254740992, is still accepted. A bad
    // entry damages the table even when, as with the energy slot, its balance is not asked for
    // here.
    const Case cases[] = {
        {"[]", 0, 0, true},
        {R"("str")", 0, 0, true},
        {R"({"kCreditSoftCurrency": "abc", "kCreditNoAds": 1})", 0, 1, true},
        {R"({"kCreditSoftCurrency": null, "kCreditNoAds": 1})", 0, 1, true},
        {R"({"kCreditSoftCurrency": {"coins": 5}})", 0, 0, true},
        // The game writes no balance below 0 or beyond 2^53.
        {R"({"kCreditSoftCurrency": -100, "kCreditNoAds": 1})", 0, 1, true},
        {R"({"kCreditSoftCurrency": 1e308})", 0, 0, true},
        {R"({"kCreditEnergySlot1": -5, "kCreditNoAds": 1})", 0, 1, true},
        {R"({"kCreditSoftCurrency": 9007199254740993e3})", 0, 0, true},
        {R"({"kCreditSoftCurrency": 9007199254740992, "kCreditNoAds": 0})", 9007199254740992, 0,
         false},
        {R"({"kCreditSoftCurrency": 12.5, "kCreditNoAds": 1})", 12.5, 1, false},
    };
    for (const Case& each : cases) {
        relaunch();
        // The copy from the case before would otherwise pass for one made by this case.
        require<Files>().remove("QVCreditsFile.json.damaged", Directory::documents);
        require<QVTableToDisk>().write(*parseJson(each.stored), kTable);
        // The first question after the write is what loads the table, so the fault and the copy
        // checked below exist only from here on.
        EXPECT_EQ(coins(), each.coins) << each.stored;
        EXPECT_EQ(credits().getCredits(kCreditNoAds), each.noAds) << each.stored;
        const auto aside =
            require<Files>().read("QVCreditsFile.json.damaged", Directory::documents);
        EXPECT_EQ(aside.has_value(), each.damaged) << each.stored;
        if (aside) {
            EXPECT_EQ(parseJson(*aside), parseJson(each.stored));
        }
        EXPECT_EQ(takeFaults(), each.damaged ? std::vector<std::string>{"QVCredits: Table "
                                                                        "'QVCreditsFile.json' is "
                                                                        "damaged."}
                                             : std::vector<std::string>{})
            << each.stored;
    }
}

TEST_F(CreditsTest, AChangeIsSavedAnnouncedAndLogged) {
    std::vector<CreditChange> changes;
    const auto listener = sharedBus().listen(
        kCreditsChanged, [&](const CreditChange& change) { changes.push_back(change); });

    // The amount is 1 when none is given. The balance goes below 0 without being refused, and is
    // in the file at once.
    EXPECT_EQ(credits().removeCredits("kCreditA"), -1);
    EXPECT_EQ(stored(kTable)["kCreditA"], -1);
    // Setting the value it already has is no change, which is why only the removal and the
    // deletion are announced.
    credits().setCredits("kCreditA", -1);
    credits().deleteCredits("kCreditA");

    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].previousValue, 0);
    EXPECT_EQ(changes[0].newValue, -1);
    EXPECT_FALSE(stored(kTable).contains("kCreditA"));
    // The balance in the log is the one before the change, 0, and the difference stands beside it.
    // The deletion was announced but adds no event here.
    EXPECT_THAT(
        logged("qv_credits_changed"),
        ElementsAre(
            Json({{"credit_name", "kCreditA"}, {"current_kCreditA", 0}, {"delta_kCreditA", -1}})));
}

TEST_F(CreditsTest, AnUnsavedChangeIsWrittenOnCommitAndOnLeaving) {
    // The last argument holds the saving back, so the file still shows the old 0 although the
    // balance is already 5.
    credits().addCredits(kCreditSoftCurrency, 5, true);
    EXPECT_EQ(stored(kTable)[kCreditSoftCurrency], 0);
    sharedBus().notify(kQVCommitDataToDisk);
    EXPECT_EQ(stored(kTable)[kCreditSoftCurrency], 5);

    credits().addCredits(kCreditSoftCurrency, 5, true);
    // Leaving saves what was held back: 5 from the commit and 5 added since make 10.
    relaunch();
    EXPECT_EQ(coins(), 10);
}

TEST_F(CreditsTest, ChangesAreLoggedNoOftenerThanTheCreditsInterval) {
    require<QVAnalyticsConfig>().creditChangedLogInterval =
        QVAnalyticsConfig::IntervalByCredit{{"kCreditA", 2s}};
    const auto changeIsLogged = [&](const char* name) {
        credits().addCredits(name);
        // Taking the events empties the log, so each call answers for its own change alone.
        return !analyticsLog().takeEvents().empty();
    };

    // A change at the launch's first moment leaves the next one free, as a time of 0 is none.
    ASSERT_EQ(launchTime(), Millis{});
    EXPECT_TRUE(changeIsLogged("kCreditA") && changeIsLogged("kCreditA"));
    wait(1s);
    // At 1 s this is logged and its time noted. At 2 s only one of the two seconds has passed, so
    // the change is left out, and at 3 s the interval is over. "kCreditB" has no interval and is
    // logged even twice at the same moment.
    EXPECT_TRUE(changeIsLogged("kCreditA"));
    wait(1s);
    EXPECT_FALSE(changeIsLogged("kCreditA"));
    EXPECT_TRUE(changeIsLogged("kCreditB") && changeIsLogged("kCreditB"));
    wait(1s);
    EXPECT_TRUE(changeIsLogged("kCreditA"));

    // A forced log does not outrank the switch: "kCreditB" stays silent although no interval holds
    // it back. With logging on again, "kCreditA" is still within its interval and is not helped by
    // the request made without a name, only by the one that names it.
    credits().disableLogCreditsChanged();
    credits().forceNextLogCreditsChanged();
    EXPECT_FALSE(changeIsLogged("kCreditB"));
    credits().enableLogCreditsChanged();
    EXPECT_FALSE(changeIsLogged("kCreditA"));
    credits().forceNextLogCreditsChanged("kCreditA");
    EXPECT_TRUE(changeIsLogged("kCreditA"));
}

TEST_F(ProductsTest, PurchasesAreChargedAndCountedAcrossARelaunch) {
    credits().setCredits(kCreditSoftCurrency, 500);
    // A slot costs 300, and buying does not ask whether the balance covers it: 500 - 600 = -100.
    // Selling one pays 300 back, which gives the 200 found after the relaunch.
    require<QVProducts>().buyProduct(*product(kProductAdditionalSlot));
    require<QVProducts>().buyProduct(*product(kProductAdditionalSlot));
    EXPECT_EQ(coins(), -100);
    require<QVProducts>().sellProduct(*product(kProductAdditionalSlot));

    relaunch();

    EXPECT_EQ(coins(), 200);
    // The sale is counted separately and does not lower the purchase count, so the product still
    // passes as bought.
    EXPECT_TRUE(product(kProductAdditionalSlot)->alreadyBoughtProduct());
    EXPECT_EQ(stored("QVProductsFile.json"),
              Json({{kProductAdditionalSlot, {{"purchaseCount", 2}, {"sellingCount", 1}}}}));
}

TEST_F(ProductsTest, ACountThatCannotBeReadDamagesTheRecordAndTakesNoOtherCountWithIt) {
    const Json whole = {{"purchaseCount", 2}};
    // A count has to be a whole number from 0 up that fits its type, which 1e20 does not, and a
    // record has to be an object. Whichever is wrong, the count falls back to 0.
    const Json damaged[] = {
        {{"purchaseCount", -1}},
        {{"purchaseCount", 1.5}},
        {{"purchaseCount", "2"}},
        {{"sellingCount", 1e20}},
        "bought",
    };
    for (const Json& entry : damaged) {
        const Json table = {{kProductShake1, entry}, {kProductAdditionalSlot, whole}};
        relaunch();
        require<QVTableToDisk>().write(table, "QVProductsFile.json");
        // Asking for the intact product loads the table and shows that the damaged record beside
        // it took nothing away.
        EXPECT_EQ(require<QVProducts>().getPurchaseCount(*product(kProductAdditionalSlot)), 2)
            << entry;
        EXPECT_EQ(require<QVProducts>().getPurchaseCount(*product(kProductShake1)), 0) << entry;
        EXPECT_THAT(takeFaults(),
                    ElementsAre("QVProducts: Table 'QVProductsFile.json' is damaged."))
            << entry;
        EXPECT_EQ(parseJson(require<Files>()
                                .read("QVProductsFile.json.damaged", Directory::documents)
                                .value_or("")),
                  table)
            << entry;
        require<Files>().remove("QVProductsFile.json.damaged", Directory::documents);
    }

    relaunch();
    // A record without counts is sound: a missing count means 0 and causes no report.
    require<QVTableToDisk>().write({{kProductShake1, Json::object()}}, "QVProductsFile.json");
    EXPECT_EQ(require<QVProducts>().getPurchaseCount(*product(kProductShake1)), 0);
    EXPECT_THAT(takeFaults(), IsEmpty());
}

TEST_F(ProductsTest, AChargeRenamedOnTheRecordIsTheOneThatIsPaid) {
    // The change is made on the shared record itself, so the purchase further down, which looks
    // the product up again, sees the new name too.
    product(kProductShake1)->chargeCredits->front().name = "kCreditShake1Slot2";
    credits().setCredits(kCreditSoftCurrency, 120);
    // The 120 coins cover one charge but not the renamed one. All charges must be covered, so a
    // single "kCreditShake1Slot2" tips the answer.
    EXPECT_FALSE(product(kProductShake1)->canBuyProductWithCredits());
    credits().setCredits("kCreditShake1Slot2", 1);
    EXPECT_TRUE(product(kProductShake1)->canBuyProductWithCredits());

    require<QVProducts>().buyProduct(*product(kProductShake1));

    EXPECT_EQ(credits().getCredits("kCreditShake1Slot2"), 0);
    EXPECT_EQ(product(kProductShake1)->quantityChargeCredit(kCreditSoftCurrency), 120);
    // A credit that the product does not charge has no quantity, which is told apart from a charge
    // of 0.
    EXPECT_EQ(product(kProductShake1)->quantityChargeCredit(kCreditNoAds), std::nullopt);
}

TEST_F(ProductsTest, EveryStoreProductTurnsTheAdsOff) {
    auto& products = require<QVProducts>();
    // The totals are fixed here, so a product added to or removed from the configuration needs
    // this number changed as well.
    EXPECT_EQ(require<QVProductsConfig>().products.size(), 31u);
    ASSERT_EQ(products.getIAPProductsList().size(), 14u);
    for (const std::string& id : products.getIAPProductsList()) {
        EXPECT_EQ(products.getProductForId(id)->purchasedCreditsOfType(kCreditNoAds), 1) << id;
        // Store products are paid for with money, so no balance makes them available for credits.
        EXPECT_FALSE(products.getProductForId(id)->canBuyProductWithCredits()) << id;
    }

    products.buyProduct(*products.getProductForId("com.example.test.iap.energy.pack1"), true);

    // A different product was bought, and the one that removes the ads counts as bought all the
    // same.
    EXPECT_TRUE(product(kProductRemoveAds)->alreadyBoughtProduct());
}

}  // namespace
}  // namespace qv
