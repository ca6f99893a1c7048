/*
 * Takes limited offers and fetched promotions through their life: shown, bought or declined, run
 * out, and shown again. Offers depend on passing time, so the tests relaunch or skip hours and
 * build a new manager that knows the past only from its save file. Promotions come in as a
 * document, open an alert, and count how often they were shown so that their limit holds across
 * launches.
 */
#include "EconomyTest.hpp"
#include "engine/base/Application.hpp"
#include "game/config/economy/QVPromoConfig.hpp"
#include "qvlibrary/economy/offers/QVOffersManager.hpp"

namespace qv {
namespace {

using namespace std::chrono_literals;

class DealsTest : public EconomyTest {
protected:
    DealsTest() {
        const auto priced = [](const char* name, double price) {
            return QVProduct{.name = name,
                             .consumable = true,
                             .chargeCredits = CreditAmounts{{game::kCreditSoftCurrency, price}}};
        };
        offers.offersConfig["pack"] = {
            .product = priced("full", 100),
            .discount = OfferConfig::Discount{50, priced("half", 50), 2h},
            .duration = 24h,
            .delay = 48h,
            .version = 1,
            .conditions = {[this](const QVOffer&) { return allowed; }}};
    }

    /// What a new launch offers after that time away.
    std::string offeredAfter(Seconds away) {
        relaunch(away);
        // Each call builds its own manager, so what it knows of earlier runs has to come from the
        // saved file.
        QVOffersManager manager(offers);
        const auto active = manager.checkForActiveOffers();
        return active.empty() ? "" : active.front()->getOfferedProduct().name;
    }

    static support::FakeAlerts& alerts() { return require<support::FakeNative>().alerts; }

    bool allowed = true;
    QVOffersManager::Config offers{.clock = {.notificationsPrefix = {"offerClocks"}},
                                   .offersPriority = {"pack"},
                                   .saveFilename = "offers"};
};

TEST_F(DealsTest, AnOfferIsDiscountedRunsOutRestsAndComesBack) {
    // Counted from the start, the launches fall at 0, 1, 3, 25, 72 and 74 hours. The discount
    // lasts 2 hours and the run 24, so 3 h shows the full price and 25 h nothing. At 72 h the
    // offer still rests, and at 74 h its delay is over and a discounted run begins.
    EXPECT_EQ(offeredAfter(0h), "half");
    EXPECT_EQ(offeredAfter(1h), "half");
    EXPECT_EQ(offeredAfter(2h), "full");
    EXPECT_EQ(offeredAfter(22h), "");
    EXPECT_EQ(offeredAfter(47h), "");
    EXPECT_EQ(offeredAfter(2h), "half");

    allowed = false;
    EXPECT_EQ(offeredAfter(0h), "");
    allowed = true;
    // The failed condition ended the run, and allowing it again does not bring it back at once. A
    // new version number does.
    EXPECT_EQ(offeredAfter(0h), "");
    offers.offersConfig["pack"].version = 2;
    EXPECT_EQ(offeredAfter(0h), "half");
}

TEST_F(DealsTest, BuyingAnOfferEndsItsRunWithoutStartingTheDelay) {
    offers.offersConfig["lesser"] = {.product = {.name = "other"}, .duration = 1h};
    offers.offersPriority.push_back("lesser");
    credits().setCredits(game::kCreditSoftCurrency, 60);
    QVOffersManager manager(offers);
    const auto active = manager.checkForActiveOffers();
    ASSERT_EQ(active.size(), 2U);

    active[0]->buy();

    // The discounted 50 was charged: 60 - 50 = 10.
    EXPECT_EQ(coins(), 10);
    EXPECT_FALSE(active[0]->active());
    EXPECT_TRUE(active[0]->getDiscount()->active) << "only a tick changes the discount";
    EXPECT_EQ(active[0]->getLastVersionPurchased(), 1);
    EXPECT_TRUE(active[1]->active());
    // Until a tick has passed the manager still returns the same list, including the offer that
    // was just bought, so callers have to ask the offer itself whether it is active.
    EXPECT_EQ(manager.checkForActiveOffers(), active);

    skip(1h);
    // Skipping moves the clock past the hour, and the wait gives the manager time for the tick
    // that notices it.
    wait(1100ms);
    EXPECT_FALSE(active[1]->active());
}

TEST_F(DealsTest, APromotionShowsUpToItsLimitAndSellsItsProduct) {
    const HttpResponse document{.status = 200, .text = R"({"junk": 3,
        "InitPromotion": {"id": "gift", "limit": 2, "alertText": "Coins!", "product": {
            "name": "gift", "consumable": true, "chargeCredits": [],
            "purchaseCredits": [{"name": "kCreditSoftCurrency", "quantity": 70}]}},
        "Lost": {"id": "lost", "limit": -1, "product": "unknown"}})"};
    // The entry "junk" is not an object and must not keep the promotions beside it from being
    // read.
    require<QVPromo>().receiveDocument(document);
    EXPECT_THAT(alerts().open.at(0).buttons, testing::ElementsAre("No, thanks.", "Yes!"));
    alerts().press(2);
    // An answer that is not JSON leaves the promotions received before in use, so the gift is
    // shown a second time and declined.
    require<QVPromo>().receiveDocument({.status = 200, .text = "not JSON"});
    alerts().press(1);
    require<QVPromo>().displayPromo("Lost");
    // Accepting a promotion whose product is unknown buys nothing, so the 70 coins come from the
    // gift alone.
    alerts().press(2);
    step(2);
    EXPECT_EQ(coins(), 70);

    relaunch();
    // The product came with the document and is gone after the relaunch, while the show count was
    // saved: two of two are used up, and no alert opens.
    EXPECT_EQ(product("gift"), nullptr);
    require<QVPromo>().receiveDocument(document);
    EXPECT_TRUE(alerts().open.empty());
}

TEST_F(DealsTest, AShowCountThatCannotBeReadDamagesTheCountsAndCountsFromNone) {
    const Json counts = {{"gift", {{"showCount", "twice"}}}, {"other", {{"showCount", 1}}}};
    require<QVTableToDisk>().write(counts, "QVPromo.json");
    require<QVPromo>().receiveDocument({.status = 200, .text = R"({"InitPromotion": {"id": "gift",
        "limit": 1, "alertText": "Coins!", "product": {"name": "gift", "chargeCredits": [],
        "purchaseCredits": []}}})"});
    // The unreadable count is taken as 0, below the limit of 1, so the promotion is shown and
    // saved as 1. The readable count of "other" is carried over.
    EXPECT_EQ(alerts().open.size(), 1);
    EXPECT_THAT(takeFaults(), testing::ElementsAre("QVPromo: Table 'QVPromo.json' is damaged."));
    EXPECT_EQ(
        parseJson(require<Files>().read("QVPromo.json.damaged", Directory::documents).value_or("")),
        counts);
    EXPECT_EQ(require<QVTableToDisk>().read("QVPromo.json"),
              Json({{"gift", {{"showCount", 1}}}, {"other", {{"showCount", 1}}}}));
}

TEST_F(DealsTest, PromotionsAreFetchedAgainAtEveryResume) {
    // Must be provided before the promotions object is first asked for on the next line.
    Runtime::current().provide<QVPromoConfig>(game::promoConfig());
    auto& promo = require<QVPromo>();
    promo.receiveDocument({.status = 200, .text = R"({"InitPromotion": {"limit": -1}})"});
    step(2);
    // One alert comes from the document handed over here and one more within the two steps; with a
    // limit of -1 neither is held back. The resume below adds the third.
    EXPECT_EQ(alerts().open.size(), 2U);

    require<Application>().send({SystemEvent::Type::suspend});
    require<Application>().send({SystemEvent::Type::resume});
    step(2);
    EXPECT_EQ(alerts().open.size(), 3U);
}

}  // namespace
}  // namespace qv
