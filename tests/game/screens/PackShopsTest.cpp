#include "ShopTest.hpp"
#include "desktop/standins/ads/AdPluginStandIn.hpp"
#include "engine/native/Plugins.hpp"
#include "game/config/ProductNames.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

using PackShopsTest = ShopTest;

TEST_F(PackShopsTest, PacksArriveOnceAndSurviveARelaunch) {
    openCoinShop();
    EXPECT_THAT(texts(), IsSupersetOf({"150", "800", "2200", "5000", "15000", "$0.99"}));
    tapOneOf(kPackButton, 1);
    answerStore(Answer::buy);
    EXPECT_THAT(texts(), IsSupersetOf({"Purchase Successful!", "2200 Coins", "2200"}));
    enter("OK!", "ContentClientManager");

    openEnergyShop();
    tapOneOf(kPackButton, 1);
    answerStore(Answer::buy);
    EXPECT_TRUE(sees("25 Energy"));
    tap("OK!");
    wait(1s);
    EXPECT_THAT(screens(), ElementsAre("ContentBackground", "ContentClientManager"));

    restart();
    reachClient();
    EXPECT_EQ(coins(), 2200);
    EXPECT_EQ(energy(), 35);
}

TEST_F(PackShopsTest, ACancelledPurchaseChangesNothingAndCanBeTriedAgain) {
    openEnergyShop();
    tapOneOf(kPackButton, 0);
    answerStore(Answer::cancel);
    EXPECT_THAT(texts(), IsSupersetOf({"Purchase Failed", "Oops... Something went wrong."}));
    EXPECT_EQ(energy(), 10);
    EXPECT_EQ(require<QVCredits>().getCredits(kCreditNoAds), 0);

    tap("OK!");
    wait(1s);
    ASSERT_EQ(topScreen(), "ContentEnergyShop");
    tapOneOf(kPackButton, 0);
    answerStore(Answer::buy);
    EXPECT_EQ(energy(), 20);
}

TEST_F(PackShopsTest, TheBackKeyOverAResultClosesTheShopBeneathIt) {
    openEnergyShop();
    tapOneOf(kPackButton, 0);
    answerStore(Answer::cancel);
    pressBack();
    wait(1s);
    EXPECT_EQ(topScreen(), "ContentPurchasePopup");
    enter("OK!", "ContentClientManager");
    EXPECT_THAT(screens(), ElementsAre("ContentBackground", "ContentClientManager"));
}

TEST_F(PackShopsTest, WatchedVideosPayOnceAndASkippedOneDoesNot) {
    openCoinShop();
    tap("FREE");
    enter("Skip (no reward)", "ContentPurchasePopup");
    EXPECT_TRUE(sees("Purchase Failed"));
    enter("OK!", "ContentSoftCurrencyShop");
    wait(5s);
    enter("FREE", "ContentPurchasePopup");
    EXPECT_TRUE(sees("150 Coins"));
    // On disk at once, where a crash cannot take them back.
    const Json saved = require<QVTableToDisk>().read("QVCreditsFile.json").value_or(nullptr);
    EXPECT_EQ(field(saved, kCreditSoftCurrency), 150);
    enter("OK!", "ContentSoftCurrencyShop");
    pressBack();
    // The coin button beneath shows a video's coins only when it is next updated.
    EXPECT_TRUE(sees("0"));
    EXPECT_FALSE(sees("150"));

    openEnergyShop();
    enter("FREE", "ContentPurchasePopup");
    EXPECT_TRUE(sees("2 Energy"));
    enter("OK!", "ContentClientManager");

    restart();
    EXPECT_EQ(coins(), 150);
    EXPECT_EQ(energy(), 12);
}

TEST_F(PackShopsTest, TheVideoRowWaitsInGreyUntilAVideoIsReady) {
    const auto network = [](const char* name) -> desktop::AdPluginStandIn& {
        return *require<Plugins>().find<desktop::AdPluginStandIn>(name);
    };
    for (const char* name : {"QVNMoPub", "QVNAppLovin"}) {
        network(name).script.video = desktop::AdPluginStandIn::Load::neverAnswers;
    }
    // Watches the videos loaded so far, and leaves the shop open on none.
    openCoinShop();
    while (sees("FREE")) {
        enter("FREE", "ContentPurchasePopup");
        enter("OK!", "ContentSoftCurrencyShop");
        pressBack();
        openCoinShop();
    }
    const double coinsBefore = coins();

    for (const char* shop : {"ContentSoftCurrencyShop", "ContentEnergyShop"}) {
        SCOPED_TRACE(shop);
        if (topScreen() != shop) openEnergyShop();
        ASSERT_TRUE(sees("Waiting"));
        tap("Waiting");
        wait(2s);
        EXPECT_EQ(topScreen(), shop);

        network("QVNMoPub").script.video = desktop::AdPluginStandIn::Load::succeeds;
        network("QVNMoPub").cacheIncentivizedInterstitial();
        wait(600ms);
        EXPECT_FALSE(sees("Waiting"));
        network("QVNMoPub").script.video = desktop::AdPluginStandIn::Load::neverAnswers;
        enter("FREE", "ContentPurchasePopup");
        tap("OK!");
        wait(1s);
        if (topScreen() == shop) pressBack();
    }
    EXPECT_EQ(coins(), coinsBefore + 150);
    EXPECT_EQ(energy(), 12);
}

TEST_F(PackShopsTest, ALateAnswerServesTheClientItWasOrderedForAndNotTheOpenShop) {
    require<desktop::StoreStandIn>().outcome = desktop::StoreStandIn::Outcome::neverAnswer;
    openEnergyShop();
    tapOneOf(kPackButton, 0);
    wait(90s);
    waitForScreen("ContentPurchasePopup");
    enter("OK!", "ContentEnergyShop");
    pressBack();

    require<CaseManager>().addNewCase(caseSlot(1));
    require<CaseManager>().setCurrentCaseByIndex(1);
    openCoinShop();
    storeAnswersLate(kProductEnergyPack1);
    EXPECT_EQ(topScreen(), "ContentSoftCurrencyShop");
    EXPECT_EQ(energy(), 20);
    EXPECT_EQ(energy(1), 10);
    EXPECT_EQ(coins(), 0);
}

TEST_F(PackShopsTest, GoodsThatArriveWithNoClientChosenWaitForOne) {
    restart();
    reachHome();
    storeAnswersLate(kProductEnergyPack1);
    storeAnswersLate(kProductFatBundle);
    for (int run = 0; run < 2; ++run) {
        restart();
        reachClient();
        EXPECT_EQ(energy(), 20);
        EXPECT_TRUE(client().hasEquipment("Jumping Shoes"));
    }
}

TEST_F(PackShopsTest, TheEnergyShopCallsBackAfterARefusalAndOnceHoweverItCloses) {
    struct Way {
        const char* name;
        Action close;
        int calls;
    };
    const Way ways[] = {
        {"back key, twice",
         [this] {
             driver().back();
             driver().back();
         },
         1},
        {"popped from outside", [] { stack().popContent(); }, 1},
        {"a refusal, then a purchase",
         [this] {
             for (const Answer answer : {Answer::cancel, Answer::buy}) {
                 tapOneOf(kPackButton, 0);
                 answerStore(answer);
                 tap("OK!");
                 wait(1s);
             }
         },
         2},
    };
    for (const auto& [name, close, expected] : ways) {
        SCOPED_TRACE(name);
        int calls = 0;
        open(routes::energyShop.with({.closeCallback = [&calls] { ++calls; }}));
        close();
        wait(1s);
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(topScreen(), "ContentClientManager");
    }
}

}  // namespace
}  // namespace game
