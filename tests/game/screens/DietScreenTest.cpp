/*
 * Plays the diet screen through taps, touches and jumps of the clock, and reads the outcome from
 * the texts and pictures on screen as well as from the client and the coin balance. Most tests
 * start with openDiets, which puts the first visit behind them. Where a test changes the level or
 * the current slot in the model, it opens the screen again before it looks. The last two tests end
 * the case while the diet screen is still in use.
 */
#include "ShopTest.hpp"
#include "game/model/PlayerLevelManager.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class DietScreenTest : public ShopTest {
protected:
    static constexpr char kShakeButton[] = "bt_buy_notpressed";

    // The setting is written before the screen is entered, so that the first tap reaches a diet or
    // a shake and is not taken by the coach marks.
    void openDiets() {
        require<QVSettings>().write("FirstTimeOnDietScreen", false);
        enter("bt_diets_notpressed", "ContentDietManager");
    }

    void revisit() {
        pressBack();
        waitForScreen("ContentClientManager");
        enter("bt_diets_notpressed", "ContentDietManager");
    }
};

TEST_F(DietScreenTest, CoachMarksShowOnTheFirstVisitOnly) {
    enter("bt_diets_notpressed", "ContentDietManager");
    EXPECT_THAT(texts(), Contains(HasSubstr("SUPER SHAKES to")));
    tap("Veggies");
    EXPECT_THAT(texts(), Contains(HasSubstr("CURRENT DIET to")));
    // The coach marks took the tap and moved on to their next text. Without them the same tap
    // chooses diet 3.
    EXPECT_EQ(client().dietIndex(), 2);
    revisit();
    EXPECT_THAT(texts(), Not(Contains(HasSubstr("Here you can"))));
}

TEST_F(DietScreenTest, ATouchChoosesAnyDietThatTheLevelHasOpened) {
    openDiets();
    EXPECT_THAT(texts(), IsSupersetOf({"Unlocks at\nlevel 4", "Unlocks at\nlevel 6",
                                       "Unlocks at\nlevel 9", "-5"}));
    tap("Veggies");
    const auto padlocks = findAll("icon_shop_locked");
    // Later taps fall while the padlocks still shake. They must nevertheless come to rest at
    // exactly the bounds they had before, and the diet stays the one chosen above.
    for (int taps = 0; taps < 3; ++taps) {
        tap("Unlocks at\nlevel 4");
    }
    EXPECT_NE(findAll("icon_shop_locked"), padlocks);
    wait(1s);
    EXPECT_EQ(findAll("icon_shop_locked"), padlocks);
    EXPECT_EQ(client().dietIndex(), 3);

    require<PlayerLevelManager>().setLevel(4);
    revisit();
    tap("Carbs");
    EXPECT_EQ(findAll("btn_centerforeground_currentdiet_pressed").size(), 1u);
    restart();
    EXPECT_EQ(client().dietIndex(), 4);
}

TEST_F(DietScreenTest, AShakeWorksOnceADayInEachSlot) {
    const double cardio = client().stats().cardio;
    // A shake costs 120, so 239 coins pay for one and leave 119, a single coin short of the next.
    // That is why the second buy button leads to the coin shop.
    setCoins(239);
    openDiets();
    tapOneOf(kShakeButton, 0);
    // Touching a used shake must neither pay nor work again, which the exact sums after the
    // restart confirm.
    tap("USED");
    enter(kShakeButton, "ContentSoftCurrencyShop");

    restart();
    EXPECT_EQ(client().stats().cardio, cardio + 12);
    EXPECT_EQ(coins(), 119);
    reachClient();
    openDiets();
    EXPECT_EQ(findAll("USED").size(), 1u);

    const auto usedShakesIn = [this](int slot) {
        require<CaseManager>().setCurrentCaseByIndex(slot);
        client(slot).gameObject_stop();
        stack().popContent();
        open(routes::dietManager);
        return findAll("USED").size();
    };
    require<CaseManager>().addNewCase(caseSlot(1));
    EXPECT_EQ(usedShakesIn(1), 0u);
    EXPECT_EQ(usedShakesIn(kFreeSlot), 1u);
    driver().skip(24h);
    EXPECT_EQ(usedShakesIn(kFreeSlot), 0u);
}

TEST_F(DietScreenTest, ADeadlineUnderOpenPopupsPaysOnceAndStrandsNothing) {
    const double reward = client().goal().reward;
    openDiets();
    openCoinShop();
    tapOneOf(kPackButton, 0);
    answerStore(Answer::cancel);
    driver().skip(std::chrono::days{60});
    wait(3s);
    for (const char* gone :
         {"ContentDietManager", "ContentSoftCurrencyShop", "ContentPurchasePopup"}) {
        EXPECT_THAT(screens(), Not(Contains(gone)));
    }
    EXPECT_EQ(require<CaseManager>().getCase(kFreeSlot), nullptr);
    // The match is exact, so a deadline that paid twice would fail here.
    EXPECT_EQ(coins(), reward);
}

TEST_F(DietScreenTest, FingersLiftedAfterTheEndOfTheCaseBuyAndOpenNothing) {
    const double reward = client().goal().reward;
    // Exactly the price of one shake, so a purchase that slipped through would succeed and show in
    // the balance.
    setCoins(120);
    openDiets();
    const Vec2 shake = waitFor(kShakeButton).center();
    const Vec2 coinButton = waitFor("bt_getmorecoins_notpressed").center();
    driver().touch(TouchPhase::began, 1, shake);
    driver().touch(TouchPhase::began, 2, coinButton);
    wait(100ms);
    // The end is announced directly, between press and release, while both fingers still rest on
    // their buttons.
    sharedBus().notify(kDeadlineReached, false);
    driver().touch(TouchPhase::ended, 1, shake);
    driver().touch(TouchPhase::ended, 2, coinButton);
    wait(100ms);

    EXPECT_EQ(coins(), 120 + reward);
    EXPECT_EQ(topScreen(), "ContentFadeToBlack");
}

}  // namespace
}  // namespace game
