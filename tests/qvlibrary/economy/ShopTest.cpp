#include "EconomyTest.hpp"
#include "desktop/standins/store/StoreStandIn.hpp"
#include "qvlibrary/core/device/QVConfigSelectorByStore.hpp"
#include "qvlibrary/economy/QVShop.hpp"

namespace qv {
namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Outcome = desktop::StoreStandIn::Outcome;
using Listing = desktop::StoreStandIn::Listing;

class ShopTest : public EconomyTest {
protected:
    void onLaunch() override {
        EconomyTest::onLaunch();
        // Makes a listener that writes the verb and the product's name, or the verb alone when no
        // product is passed. The verb is captured by value because the listener outlives this
        // call.
        const auto noting = [this](const std::string& verb) {
            return [this, verb](const QVProduct* about) {
                heard.push_back(about ? verb + " " + about->name : verb);
            };
        };
        sharedBus().add(kNotificationDidBuy,
                        [this](const QVProduct& bought) { heard.push_back(bought.name); });
        sharedBus().add(kNotificationDidNotBuy, noting("not"));
        sharedBus().add(kNotificationProductNotAvailable, noting("unavailable"));
    }

    // Flags and platform name have to be in place before the relaunch, as the library is set up
    // again from them. Google and Amazon leave the platform name as it was.
    void relaunchOn(Store target) {
        store = flagsOf(target);
        if (target == Store::apple) device.platformName = "iPhone OS";
        if (target == Store::microsoft) device.platformName = "WinPhone";
        relaunch();
    }

    static QVShop& shop() { return require<QVShop>(); }
    static desktop::StoreStandIn& standIn() { return require<desktop::StoreStandIn>(); }
    static support::FakeAlerts& alerts() { return require<support::FakeNative>().alerts; }
    static bool busy() { return require<support::FakeNative>().busy.shown(); }

    /// Asks for a product, and gives the store time for whatever it has to say.
    void buy(const char* name, const BuyOptions& options = {}) {
        shop().buy(product(name), options);
        wait(200ms);
    }

    void press(int button) {
        // A fatal assertion leaves only this helper: the test is marked as failed but goes on,
        // without a button being pressed.
        ASSERT_FALSE(alerts().open.empty());
        alerts().press(button);
        wait(200ms);
    }

    // Hands over the list and leaves it empty. Tests that read the list directly see everything
    // since the last such call.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(ShopTest, CreditsPayAtOnceOrNotAtAll) {
    // One coin short of the price of 300. Adding credits without an amount adds the missing one.
    credits().setCredits(kCreditSoftCurrency, 299);
    shop().buy(product(kProductAdditionalSlot));
    EXPECT_THAT(takeHeard(), ElementsAre("not kProductAdditionalSlot"));
    EXPECT_THAT(alerts().open.at(0).message, HasSubstr("enough coins"));

    credits().addCredits(kCreditSoftCurrency);
    shop().buy(product(kProductAdditionalSlot));

    EXPECT_THAT(takeHeard(), ElementsAre(kProductAdditionalSlot));
    EXPECT_EQ(coins(), 0);
    EXPECT_THAT(analyticsLog().takeHits(),
                Contains("QV-Product|kCreditSoftCurrency|kProductAdditionalSlot|300"));
    // The event describes the state before the purchase: 300 coins held, 300 about to go and none
    // bought so far. The refused attempt left no event.
    EXPECT_THAT(logged("qv_virtual_purchase"),
                ElementsAre(Json({{"product_name", kProductAdditionalSlot},
                                  {"current_kCreditSoftCurrency", 300},
                                  {"delta_kCreditSoftCurrency", -300},
                                  {"purchaseCount", 0}})));
}

TEST_F(ShopTest, AnOfferIsAboutTheOfferedProduct) {
    standIn().outcome = Outcome::buy;
    // With no coins the slot cannot be paid for, so the coin pack is offered instead. Button 1
    // declines, and the refusal names the pack, not the slot.
    buy(kProductAdditionalSlot,
        {.offerIAP = kProductCoinPack1, .offerMSG = "QVShop Not Available"});
    ASSERT_FALSE(alerts().open.empty());
    EXPECT_THAT(alerts().open.at(0).message, HasSubstr("not available"));
    press(1);
    buy(kProductAdditionalSlot, {.offerIAP = kProductCoinPack1});
    press(2);
    // The coins just bought pay for the belt: 800 from the pack less 200 leaves the 600 checked at
    // the end.
    shop().displayCreditsOffer(*product(kProductEquipmentBelt));
    press(2);
    // Asking for this product as a store purchase finds nothing to sell. The press only closes the
    // message.
    buy(kProductVideoOffer, {.isIAP = true});
    press(1);

    EXPECT_THAT(heard, ElementsAre("not kProductCoinPack1", kProductCoinPack1,
                                   kProductEquipmentBelt, "unavailable kProductVideoOffer"));
    EXPECT_EQ(coins(), 600);
}

TEST_F(ShopTest, OnlyWhatIsStillHeldIsSoldBack) {
    const QVProduct hat{.name = "hat",
                        .purchaseCredits = {{"kCreditHat", 1}},
                        .extraCredits = {{"kCreditFeather", 2}},
                        .chargeCredits = CreditAmounts{{kCreditSoftCurrency, 50}}};
    // Nothing is held yet, so nothing is paid out.
    shop().sellWithCredits(hat);
    EXPECT_EQ(coins(), 0);

    shop().unlockProduct(hat);
    // Unlocking gave one hat and two feathers without charging. With one feather gone, a refund,
    // which wants the extras back too, pays nothing.
    credits().removeCredits("kCreditFeather");
    shop().refundWithCredits(hat);
    EXPECT_EQ(coins(), 0);
    // Selling asks only for the hat itself: it pays the 50 coins and leaves the remaining feather
    // alone.
    shop().sellWithCredits(hat);

    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(credits().getCredits("kCreditFeather"), 1);
}

TEST_F(ShopTest, APurchaseIsLoggedWithItsRequestAndPrice) {
    standIn().outcome = Outcome::buy;
    buy(kProductCoinPack2);

    const std::string id = *product(kProductCoinPack2)->productId;
    const auto requests = logged("qv_iap_request");
    ASSERT_EQ(requests.size(), 2u) << "it had to wait for the product list";
    // Each attempt gets an id of its own, and the purchase logged below carries that of the
    // second, the one that reached the store.
    EXPECT_NE(requests[0]["qv_iap_id"], requests[1]["qv_iap_id"]);
    EXPECT_EQ(requests[1]["delta_kCreditSoftCurrency"], 2200);
    EXPECT_THAT(logged("qv_iap_purchase"),
                ElementsAre(Json({{"product_id", id},
                                  {"qv_purchase_restore", false},
                                  {"qv_iap_id", requests[1]["qv_iap_id"]},
                                  {"qv_price", 1.99},
                                  {"qv_currency_code", "USD"}})));
    EXPECT_THAT(
        analyticsLog().takeHits(),
        testing::IsSupersetOf({"QV-In App Purchase|Purchase|" + id, "QV-Product|IAP|" + id}));
    EXPECT_THAT(analyticsLog().purchases, ElementsAre(id));
}

TEST_F(ShopTest, ASecondRequestToGoogleIsDroppedWhileTheFirstIsOpen) {
    buy(kProductCoinPack1);
    buy(kProductCoinPack2);
    // The open question belongs to the first pack; the second request brought up none.
    EXPECT_EQ(alerts().open.size(), 1u);
    press(1);
    // Waits beyond the purchase time-out of 90 seconds, so that a late refusal of the second pack
    // would show up in the list.
    wait(91s);

    EXPECT_THAT(heard, ElementsAre(kProductCoinPack1));
}

TEST_F(ShopTest, AnUnknownProductIsReportedAndItsTransactionFinished) {
    // Creates the shop first, so that it is there to receive the transaction reported next.
    shop();
    standIn().report({StoreTransaction::State::purchased, "gone"});
    step();

    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("product for id gone not found!")));
    EXPECT_THAT(takeCalls(), Contains("store.finishTransaction"));
    // No product matches the id, so the refusal is announced without a name. The transaction is
    // finished all the same.
    EXPECT_THAT(heard, ElementsAre("not"));
}

TEST_F(ShopTest, AnImmediateRefusalIsFollowedByThePurchaseTimeOut) {
    relaunchOn(Store::apple);
    standIn().canMakePurchases = false;
    buy(kProductCoinPack1);

    // The store's refusal comes without a product and does not end the waiting. The game stays
    // busy until the time-out, which then refuses the pack by name.
    EXPECT_THAT(heard, ElementsAre("not"));
    EXPECT_TRUE(busy());
    EXPECT_THAT(alerts().open.at(0).message, HasSubstr("not available"));
    // With the 200 ms spent in the purchase helper this makes 89.2 seconds; one more second passes
    // the limit of 90.
    wait(89s);
    EXPECT_THAT(heard, ElementsAre("not"));
    wait(1s);
    EXPECT_THAT(heard, ElementsAre("not", "not kProductCoinPack1"));
    EXPECT_FALSE(busy());
}

TEST_F(ShopTest, WithoutItsNativeModuleAmazonSellsNothing) {
    relaunchOn(Store::amazon);
    // The module is removed after the relaunch but before the purchase, the first place where this
    // test asks for the shop.
    removePlugin(AmazonPurchasePlugin::kName);
    buy(kProductCoinPack1);
    // The product list never arrives, and after 15 seconds the shop gives up. The press closes the
    // message that says so.
    wait(15s);
    press(1);

    EXPECT_THAT(heard, ElementsAre("unavailable kProductCoinPack1"));
    EXPECT_THAT(console, Contains(HasSubstr("QVNAmazonIAP missing.")));
}

TEST_F(ShopTest, TheDebugStoreSellsAndRestoresAtItsOnePrice) {
    config.debug = store.dummystore = true;
    relaunch();
    // The debug store takes a moment to list its products, and until then there is no price to
    // show.
    EXPECT_EQ(shop().getLocalizedIAPPrice(*product(kProductCoinPack1)), std::nullopt);
    wait(2800ms);
    EXPECT_EQ(shop().getLocalizedIAPPrice(*product(kProductCoinPack1)), "R$ 12,34");
    EXPECT_EQ(shop().getLocalizedIAPPriceValue(*product(kProductCoinPack1)), 12.34);

    // The five coins are deliberately left unsaved, so finding them in the file proves that
    // something else saved them.
    credits().addCredits(kCreditSoftCurrency, 5, /*notSave=*/true);
    // Button 2 refuses and button 1 buys. In this order the balance is still 5 at both checks,
    // since the pack is granted only at the end.
    for (const int button : {2, 1}) {
        buy(kProductCoinPack1);
        EXPECT_EQ(stored("QVCreditsFile.json")[kCreditSoftCurrency], 5)
            << "the confirmation suspends the game, which saves what is pending";
        press(button);
        wait(750ms);
        EXPECT_FALSE(busy());
    }
    shop().restore();
    wait(800ms);

    EXPECT_THAT(heard, ElementsAre("not", kProductCoinPack1, kProductRemoveAds));
}

TEST_F(ShopTest, ARestoreLastsItsTenSecondsWhateverIsTappedMeanwhile) {
    shop().restore();
    wait(5s);
    // Pressed halfway through. Had it started a new wait, the game would be busy until 15 seconds
    // instead of being free shortly after 10, and a second event and store call would follow.
    shop().restore();
    wait(4900ms);
    EXPECT_TRUE(busy());
    wait(200ms);
    EXPECT_FALSE(busy());
    EXPECT_EQ(logged("qv_restore_purchases").size(), 1u);
    EXPECT_THAT(takeCalls(), Contains("store.restore").Times(1));

    // Once the wait is over, a restore is accepted again.
    shop().restore();
    EXPECT_TRUE(busy());
}

class EveryStoreTest : public ShopTest, public testing::WithParamInterface<Store> {
protected:
    // The base class launches first; the relaunch then builds the library for the store given as
    // parameter, before any test body runs.
    void SetUp() override {
        ShopTest::SetUp();
        relaunchOn(GetParam());
    }

    /// These two tell prices as numbers, and explain their failures.
    static bool isAppleOrGoogle() {
        return GetParam() == Store::apple || GetParam() == Store::google;
    }
};

TEST_P(EveryStoreTest, AConsumableIsGrantedOnceForEachPurchase) {
    for (int purchase = 0; purchase < 2; ++purchase) {
        buy(kProductCoinPack1);
        EXPECT_TRUE(busy());
        EXPECT_THAT(alerts().open.at(0).message, HasSubstr("no money is charged"));
        press(1);
        EXPECT_FALSE(busy());
    }
    EXPECT_EQ(shop().getLocalizedIAPPrice(*product(kProductCoinPack1)), "$0.99");
    // Only the two stores that tell prices as numbers pass their purchases on to this record.
    EXPECT_EQ(analyticsLog().purchases.size(), isAppleOrGoogle() ? 2u : 0u);

    relaunch();
    // Consumables are used up, so a restore has nothing to give back. The two packs of 800 coins
    // remain 1600, also after the relaunch.
    shop().restore();
    wait(1s);

    EXPECT_THAT(heard, ElementsAre(kProductCoinPack1, kProductCoinPack1));
    EXPECT_EQ(coins(), 1600);
}

TEST_P(EveryStoreTest, ACancelledOrFailedPurchaseChangesNothing) {
    buy(kProductCoinPack1);
    press(2);
    // The player's own cancellation needs no explanation, whereas a failure gets a message on
    // Apple and Google.
    EXPECT_THAT(alerts().open, IsEmpty());
    standIn().outcome = Outcome::fail;
    buy(kProductCoinPack1);

    EXPECT_EQ(alerts().open.size(), isAppleOrGoogle() ? 1u : 0u);
    EXPECT_FALSE(busy());
    // Outlasts the purchase time-out, to show that no further refusal follows once the store has
    // answered.
    wait(91s);
    EXPECT_THAT(heard, ElementsAre("not", "not"));
    EXPECT_EQ(coins(), 0);
}

TEST_P(EveryStoreTest, LostAnswersDoNotStopLaterPurchases) {
    standIn().listing = Listing::neverAnswer;
    buy(kProductCoinPack1);
    // Two different waits are tried in turn. An unanswered product list ends after 15 seconds and
    // makes the product unavailable; an unanswered purchase ends after 90 and counts as a refusal.
    wait(15s);
    EXPECT_FALSE(busy());
    press(1);

    standIn().listing = Listing::everything;
    standIn().outcome = Outcome::neverAnswer;
    buy(kProductCoinPack2);
    wait(90s);
    EXPECT_FALSE(busy());

    standIn().outcome = Outcome::buy;
    buy(kProductCoinPack3);

    EXPECT_THAT(heard, ElementsAre("unavailable kProductCoinPack1", "not kProductCoinPack2",
                                   kProductCoinPack3));
}

TEST_P(EveryStoreTest, AnAnswerAfterTheTimeOutStillGrants) {
    buy(kProductEnergyPack1);
    // The store's question stays open past the time-out, which announces a refusal. Saying yes
    // afterwards still grants the pack, so one request gives both notifications.
    wait(90s);
    press(1);

    EXPECT_THAT(heard, ElementsAre("not kProductEnergyPack1", kProductEnergyPack1));
}

TEST_P(EveryStoreTest, WhatIsOwnedIsRestoredOnlyToWhoeverLacksIt) {
    standIn().outcome = Outcome::buy;
    buy(kProductRemoveAds);
    // The product is already owned, so the second purchase is refused, and the restore after it
    // grants nothing.
    buy(kProductRemoveAds);
    shop().restore();
    wait(11s);
    EXPECT_THAT(takeHeard(), ElementsAre(kProductRemoveAds, "not kProductRemoveAds"));

    // Takes the product away within the game only; the store still knows of the purchase and can
    // give it back.
    credits().deleteCredits(kCreditNoAds);
    product(kProductRemoveAds)->resetPurchaseCount();
    relaunch();
    shop().restore();
    wait(1s);

    EXPECT_THAT(heard, ElementsAre(kProductRemoveAds));
    EXPECT_EQ(logged("qv_iap_purchase").back()["qv_purchase_restore"], true);
    // The restored product is logged with its restore flag set but does not count as a new
    // purchase.
    EXPECT_THAT(analyticsLog().purchases, IsEmpty());
}

// The store's name becomes part of each test's name, so it must be unique and made of characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Shop, EveryStoreTest,
                         testing::Values(Store::apple, Store::google, Store::amazon,
                                         Store::microsoft),
                         [](const auto& info) { return std::string(toText(info.param)); });

}  // namespace
}  // namespace qv
