#pragma once

#include "desktop/standins/store/StoreStandIn.hpp"
#include "game/config/QVCreditsConfig.hpp"
#include "game/model/CaseManager.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/economy/QVProducts.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "support/ScreenTest.hpp"

namespace game {

/// Starts on the screen of the first client, whose briefing and coach marks have been seen.
class ShopTest : public support::ScreenTest {
protected:
    static constexpr int kFreeSlot = 3;
    static constexpr char kPackButton[] = "icon_buy_notpressed";

    enum class Answer { buy = 1, cancel };

    void SetUp() override {
        ScreenTest::SetUp();
        reachClient();
    }

    void reachClient() {
        reachHome();
        client().setDisplayedBriefing();
        require<QVSettings>().write("FirstTimeOnClientScreen", false);
        tap("bt_mainplay_notpressed");
        waitForScreen("ContentClientManager");
    }

    /// Without the interstitial that the home screen shows from the second visit on.
    void restart(Seconds away = {}) {
        require<QVSettings>().write("FirstPlay", true);
        relaunch(away);
    }

    void enter(std::string_view button, std::string_view screen) {
        tap(button);
        waitForScreen(screen);
    }

    void openCoinShop() { enter("bt_getmorecoins_notpressed", "ContentSoftCurrencyShop"); }
    void openEnergyShop() { enter("bt_getmoreenergy_notpressed", "ContentEnergyShop"); }
    void openGadgets() { enter("bt_shop_notpressed", "ContentEquipmentShop"); }

    /// The place counts from 0, in drawing order.
    void tapOneOf(std::string_view name, std::size_t place) {
        const Vec2 point = findAll(name).at(place).center();
        tapAt(point.x, point.y);
    }

    void answerStore(Answer answer) {
        waitUntil([this] { return driver().dialog() != nullptr; }, "the store's question");
        driver().answer(static_cast<int>(answer));
        waitForScreen("ContentPurchasePopup");
    }

    void pressBack() {
        driver().back();
        wait(1s);
    }

    static Case& client(int slot = kFreeSlot) { return *require<CaseManager>().getCase(slot); }
    static double coins() { return require<QVCredits>().getCredits(kCreditSoftCurrency); }
    static void setCoins(double coins) {
        require<QVCredits>().setCredits(kCreditSoftCurrency, coins);
    }

    static double energy(int slot = kFreeSlot) {
        return require<QVCredits>().getCredits(caseSlot(slot).energyCredit);
    }

    /// The store completes a purchase that nobody is waiting for any more.
    void storeAnswersLate(const char* product) {
        require<desktop::StoreStandIn>().report(
            {StoreTransaction::State::purchased,
             *require<QVProducts>().getProduct(product)->productId});
        wait(1s);
    }
};

}  // namespace game
