#include "ShopTest.hpp"
#include "game/model/PlayerLevelManager.hpp"
#include "game/ui/BannerHolder.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace game {
namespace {

class ShopLayoutTest : public ShopTest {
protected:
    static constexpr char kBanner[] = "Placeholder for an ad";

    /// Takes a screenshot, and expects the names to be on the screen and clear of the banner.
    void look(const std::string& picture, std::initializer_list<const char*> names) {
        screenshot(picture);
        const double bottom =
            screenBottom() - (BannerHolder::adsRemoved() ? 0 : BannerHolder::kHeight);
        for (const char* name : names) {
            SCOPED_TRACE(picture + ": " + name);
            EXPECT_TRUE(sees(name));
            for (const Bounds& place : findAll(name)) {
                EXPECT_GE(place.xMin, screenLeft());
                EXPECT_LE(place.xMax, screenRight());
                EXPECT_GE(place.yMin, screenTop());
                EXPECT_LE(place.yMax, bottom);
            }
        }
    }

    void lookAtDiets(const std::string& picture) {
        look(picture, {"DIET SELECTION", "box_supershakes", "btn_centerbackground_currentdiets"});
    }

    void lookAtGadgets(const std::string& picture) {
        look(picture, {"POWER GIFTS", "holder_bg_shop"});
    }

    void leave() {
        pressBack();
        waitForScreen("ContentClientManager");
    }

    void startOver() {
        reachClient();
        require<QVSettings>().write("FirstPlay", true);
    }
};

TEST_F(ShopLayoutTest, EverythingFitsAboveTheBanner) {
    require<QVSettings>().write("FirstPlay", true);
    onEveryScreenSize([this](const std::string& size) {
        startOver();
        require<QVSettings>().write("FirstTimeOnDietScreen", true);
        enter("bt_diets_notpressed", "ContentDietManager");
        for (const char* step : {"diets-coach1-", "diets-coach2-"}) {
            screenshot(step + size);
            tapAt(centerX(), centerY());
        }
        lookAtDiets("diets-" + size);
        openCoinShop();
        look("coins-" + size, {"Get more Coins!", "section"});
        tapOneOf(kPackButton, 0);
        answerStore(Answer::cancel);
        look("failed-" + size, {"Purchase Failed", "OK!"});
        tap("OK!");
        wait(1s);
        pressBack();
        leave();

        openEnergyShop();
        look("energy-" + size, {"Get more Energy!", "section"});
        leave();

        openGadgets();
        lookAtGadgets("gadgets-" + size);
        enter("Level 10", "ContentBundlesMiniPopup");
        look("bundle-" + size, {"Fat Loss Bundle!", "All purchases remove ADs"});
        pressBack();
        enter("icon_offer_notpressed", "ContentBundlesPopup");
        look("superbundle-" + size, {"Super Bundle!", "box_corner_botleft"});
    });
}

TEST_F(ShopLayoutTest, TheScreensUseTheRoomOfTheBannerOnceItIsGone) {
    require<QVSettings>().write("FirstTimeOnDietScreen", false);
    require<PlayerLevelManager>().setLevel(9);
    enter("bt_diets_notpressed", "ContentDietManager");
    const double withBanner = waitFor("CURRENT DIET").yMin;
    EXPECT_TRUE(sees(kBanner));
    openCoinShop();
    tapOneOf(kPackButton, 3);
    answerStore(Answer::buy);
    screenshot("bought");
    enter("OK!", "ContentDietManager");
    EXPECT_GT(waitFor("CURRENT DIET").yMin, withBanner);
    // The banner already shown stays until this screen leaves; no later screen shows one.
    EXPECT_TRUE(sees(kBanner));
    screenshot("diets-after-purchase");
    tap("bt_buy_notpressed");

    onEveryScreenSize([this](const std::string& size) {
        startOver();
        enter("bt_diets_notpressed", "ContentDietManager");
        EXPECT_FALSE(sees(kBanner));
        lookAtDiets("diets-noads-" + size);
        leave();
        openGadgets();
        tap("bt_buy_notpressed");
        lookAtGadgets("gadgets-noads-" + size);
    });
}

}  // namespace
}  // namespace game
