/*
 * Checks how a full screen leaves, reveals itself and gives up its banner, using a small screen
 * that counts its callbacks. Each test starts on a stack from which the home screen has been
 * popped, pushes what it needs and then lets frames pass. The counters tell a callback that ran
 * once from one that ran twice or not at all.
 */
#include "game/config/ProductNames.hpp"
#include "game/config/QVCreditsConfig.hpp"
#include "game/screens/FullScreen.hpp"
#include "game/ui/BannerHolder.hpp"
#include "qvlibrary/ads/QVAds.hpp"
#include "qvlibrary/economy/QVProducts.hpp"
#include "qvlibrary/economy/ShopSignals.hpp"
#include "support/ScreenTest.hpp"

namespace game {
namespace {

using testing::ElementsAre;

struct BannerScreen : FullScreen {
    explicit BannerScreen(QVContentStack& stack) : FullScreen(stack) {}

    void onStart() override {
        // The callback runs when the screen needs no room for a banner: at the purchase that
        // removes the ads, or already during the start if they were removed before.
        showBanner([this] { ++freed; });
        fadeFromBlack([this] { ++revealed; });
    }

    int freed = 0;
    int revealed = 0;
};

class FullScreenTest : public support::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        reachHome();
        // With the old home screen gone, a ContentHome found later must be the one that goTo
        // opened.
        stack().popContent();
    }

    static Ref<BannerScreen> push() {
        // The cast is unchecked and relies on the content having been made by contentOf for this
        // very type.
        return std::static_pointer_cast<BannerScreen>(
            stack().pushContentAndStart(contentOf<BannerScreen>()));
    }

    static void announcePurchase() {
        // The product is a shake on purpose of no account: the credit for removed ads decides
        // whether the strip goes, as the first announcement shows by leaving it in place.
        sharedBus().notify(kNotificationDidBuy, *require<QVProducts>().getProduct(kProductShake1));
    }
};

TEST_F(FullScreenTest, LeavingTakesOpenPopupsAlongAndHappensOnce) {
    const auto screen = push();
    wait(1s);
    EXPECT_EQ(screen->revealed, 1);
    open(routes::settings);

    screen->goTo(routes::home);
    // The first call has already begun the departure, so neither this one nor the medals pushed
    // next may add a screen.
    screen->goTo(routes::home);
    stack().pushContentAndStart(routes::medals);
    wait(1s);
    EXPECT_THAT(screens(), ElementsAre("ContentBackground", "ContentHome"));
    EXPECT_FALSE(require<BannerHolder>().hasHolder(*screen));
    EXPECT_FALSE(ads().showingBanner());
    tap("bt_options_notpressed");
    EXPECT_EQ(topScreen(), "ContentSettings");
}

TEST_F(FullScreenTest, AScreenThatLeavesWhileItFadesInIsNeverRevealed) {
    const auto screen = push();
    // Well inside the fade, which in the test above has finished after one second.
    wait(100ms);
    screen->goTo(routes::home);
    wait(1s);
    EXPECT_EQ(screen->revealed, 0);
    EXPECT_THAT(screens(), ElementsAre("ContentBackground", "ContentHome"));
}

TEST_F(FullScreenTest, TheStripGoesWithThePurchaseThatRemovesTheAds) {
    const auto screen = push();
    wait(1s);
    announcePurchase();
    EXPECT_TRUE(require<BannerHolder>().hasHolder(*screen));

    require<QVCredits>().addCredits(kCreditNoAds);
    announcePurchase();
    // The second announcement finds the strip already gone and must not call back again, so freed
    // stays at 1.
    announcePurchase();
    EXPECT_FALSE(require<BannerHolder>().hasHolder(*screen));
    EXPECT_EQ(screen->freed, 1);
    // The banner already shown stays until the screen hides it as it leaves.
    EXPECT_TRUE(ads().showingBanner());

    screen->goTo(routes::home);
    wait(1s);
    EXPECT_FALSE(ads().showingBanner());
    const auto later = push();
    EXPECT_FALSE(require<BannerHolder>().hasHolder(*later));
    EXPECT_EQ(later->freed, 1);
    wait(1s);
    EXPECT_FALSE(ads().showingBanner());
}

TEST_F(FullScreenTest, AFadeWithoutTimesTakesTwoFramesAndMayStay) {
    std::vector<std::string> calls;
    const auto fade =
        stack().pushContentAndStart(routes::fade, {.onFadeIn = [&] { calls.emplace_back("in"); },
                                                   .fadeOutAlpha = 0.25,
                                                   .onFadeOut = [&] { calls.emplace_back("out"); },
                                                   .keepAlive = true});
    // One frame ends the fade in and the next ends the fade out. keepAlive then leaves the content
    // on the stack at its final alpha of 0.25.
    driver().step();
    EXPECT_THAT(calls, ElementsAre("in"));
    driver().step();
    EXPECT_THAT(calls, ElementsAre("in", "out"));
    EXPECT_EQ(topScreen(), "ContentFade");
    EXPECT_EQ(fade->alpha(), 0.25);
}

}  // namespace
}  // namespace game
