/*
 * Buys gadgets with coins and bundles through the store, and checks both what the shop shows and
 * what the client owns. The tests go through restarts, a new client, a cancelled purchase and the
 * end of a timed offer. Counting the BOUGHT labels gives the screen's view, while gadgets() reads
 * the client's own list, so the two can be held against each other.
 */
#include "ShopTest.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class GadgetShopTest : public ShopTest {
protected:
    static constexpr char kOfferButton[] = "icon_offer_notpressed";
    static constexpr char kGetNow[] = "GET\nNOW";

    static std::size_t gadgets() { return client().config().equipments.size(); }
};

TEST_F(GadgetShopTest, AGadgetCostsItsCoinsOnceAndStaysWithTheClient) {
    // Exactly the price of the gadget bought below. The balance falls to 0, and the next buy
    // button must lead to the coin shop.
    setCoins(200);
    openGadgets();
    EXPECT_THAT(texts(),
                IsSupersetOf({"Level 2", "Level 6", "Level 4", "Level 8", "Level 5", "Level 10"}));
    tapOneOf("bt_buy_notpressed", 1);
    EXPECT_EQ(findAll("BOUGHT").size(), 1u);
    EXPECT_EQ(coins(), 0);

    enter("bt_buy_notpressed", "ContentSoftCurrencyShop");
    pressBack();
    // The first press closes the coin shop, this one the gadget shop.
    pressBack();
    waitForScreen("ContentClientManager");

    restart();
    reachClient();
    openGadgets();
    EXPECT_EQ(findAll("BOUGHT").size(), 1u);
    EXPECT_TRUE(client().hasEquipment("Weightlifting Belt"));
    EXPECT_EQ(gadgets(), 1u);
}

TEST_F(GadgetShopTest, ALockedGadgetOffersItsBundleWhoseFirstGadgetIsFreeForLaterClients) {
    openGadgets();
    enter("Level 6", "ContentBundlesMiniPopup");
    EXPECT_TRUE(sees("Cardio Bundle!"));
    tap(kGetNow);
    answerStore(Answer::cancel);
    EXPECT_EQ(gadgets(), 0u);

    // A cancelled purchase gives nothing and returns to the bundle, which can then be bought after
    // all.
    enter("OK!", "ContentBundlesMiniPopup");
    tap(kGetNow);
    answerStore(Answer::buy);
    EXPECT_TRUE(sees("Cardio Bundle"));
    enter("OK!", "ContentEquipmentShop");
    EXPECT_EQ(findAll("BOUGHT").size(), 3u);
    EXPECT_EQ(findAll("icon_shop_locked").size(), 4u);

    restart();
    EXPECT_EQ(gadgets(), 3u);
    // The new client takes over the same slot. Of the bundle's three gadgets it starts with one,
    // the Running Glasses.
    require<CaseManager>().addNewCase(caseSlot(kFreeSlot));
    restart();
    reachClient();
    openGadgets();
    EXPECT_EQ(findAll("BOUGHT").size(), 1u);
    EXPECT_TRUE(client().hasEquipment("Running Glasses"));
}

TEST_F(GadgetShopTest, AFingerThatStillHoldsALockedGadgetWhenTheShopClosesOpensNothing) {
    // Lifted in each step around the one in which the fade turns black.
    for (int steps = 14; steps <= 22; ++steps) {
        SCOPED_TRACE(steps);
        openGadgets();
        const Vec2 locked = findAll("btn_shop_locked_notpressed").at(0).center();
        driver().touch(TouchPhase::began, 4, locked);
        wait(100ms);
        // The shop starts to close while finger 4 is still down. The loop below then sets how many
        // frames pass before it is lifted.
        driver().back();
        for (int step = 0; step < steps; ++step) {
            driver().step();
        }
        driver().touch(TouchPhase::ended, 4, locked);
        wait(2s);
        // An assertion that stops the test, because the next round can open the shop only from the
        // client's screen.
        ASSERT_THAT(screens(), ElementsAre("ContentBackground", "ContentClientManager"));
    }
}

TEST_F(GadgetShopTest, TheSuperBundleIsCheaperForTwoDaysAndEachOfferIsFollowedByAnother) {
    const auto pricesOfSuperBundle = [this] {
        enter(kOfferButton, "ContentBundlesPopup");
        // Prices are the texts that begin with a dollar sign: two while the offer runs, one once
        // it is over.
        const auto count = std::ranges::count_if(
            texts(), [](const std::string& text) { return text.starts_with('$'); });
        pressBack();
        return count;
    };
    openGadgets();
    EXPECT_TRUE(sees("OFFER \n47:59"));
    EXPECT_EQ(pricesOfSuperBundle(), 2);

    driver().skip(48h);
    // The label counts in minutes, so the wait is a little longer than one of them.
    waitFor("OFFER", 61s);
    EXPECT_EQ(pricesOfSuperBundle(), 1);

    // Opening the shop anew starts the next offer, again with 48 hours to run.
    stack().popContent();
    open(routes::equipmentShop);
    EXPECT_TRUE(sees("OFFER \n47:59"));
    enter(kOfferButton, "ContentBundlesPopup");
    tap(kGetNow);
    answerStore(Answer::buy);
    enter("OK!", "ContentEquipmentShop");
    EXPECT_EQ(require<QVProducts>().getProduct("kProductPromotionalBigBundle")->getPurchaseCount(),
              1);
    EXPECT_EQ(findAll("BOUGHT").size(), 9u);
    EXPECT_EQ(gadgets(), 9u);
}

}  // namespace
}  // namespace game
