/*
 * Plays the game's own ad configuration as a player would meet it: banner, rewarded video and
 * interstitial. start puts the configuration in place, starts the ads and waits a second, and
 * offer adds the outcome of each video to answers. A test steers a plugin through its script and
 * can send reports in its name, while taps, the Back key and dialog answers stand for the player.
 * Some tests relaunch, to start on another device or to see what outlives a launch.
 */
#include "AdsTest.hpp"
#include "desktop/overlay/Dialogs.hpp"
#include "desktop/overlay/Layers.hpp"
#include "desktop/standins/ads/AdPluginStandIn.hpp"
#include "engine/display/Screen.hpp"
#include "game/config/QVAdsConfig.hpp"
#include "qvlibrary/ads/QVAds.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "support/Looking.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

using desktop::AdPluginStandIn;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The shipped ad documents, through the real networks to the desktop's stand-ins.
class DefaultAdsTest : public AdsTest {
protected:
    void start() {
        // This replaces the whole configuration, including the noAdsCredit set in
        // AdsTest::onLaunch, so it has to come before init.
        require<QVAdsConfig>() = game::adsConfig();
        ads().init();
        wait(1s);
    }

    void offer() {
        ads().showIncentivizedOffer([this](bool watched) { answers.push_back(watched); },
                                    kQVAdsIncentivizedInterstitialType);
    }

    static AdPluginStandIn& plugin(const char* name) {
        return *require<Plugins>().find<AdPluginStandIn>(name);
    }

    std::vector<bool> answers;
};

TEST_F(DefaultAdsTest, TheBannerFillsTheStripOnEveryStoresDevice) {
    const std::tuple<Store, DeviceInfo, PixelSize> cases[] = {
        {Store::google, {}, {720, 1280}},
        {Store::amazon, {.model = "KFTABLET", .displayDpi = 183}, {768, 1024}},
        {Store::apple, {.platformName = "iPhone OS", .model = "iPhone"}, {640, 1136}},
        {Store::microsoft, {.platformName = "WinPhone"}, {640, 960}}};
    for (const auto& [target, model, pixels] : cases) {
        SCOPED_TRACE(toText(target));
        // Store and device are set before the relaunch so that it starts with them. The pixel size
        // goes to the Screen in use afterwards, before the ads start.
        store = flagsOf(target);
        device = model;
        relaunch();
        require<Screen>().setPixelSize(pixels);
        start();
        ads().setBannerAnchorPoint(QVAds::bottomCenter);
        ads().setBannerPosition(centerX(), screenBottom());
        ads().showBannerIfNoCredits();
        wait(200ms);

        const auto& views = *require<desktop::Layers>().views;
        // Anchored by its bottom centre, the banner must span the full width and the lowest 50
        // units.
        EXPECT_THAT(views.contentBounds(), support::isBox({screenLeft(), screenBottom() - 50,
                                                           screenRight(), screenBottom()}));
        EXPECT_TRUE(ads().hasIncentivizedOfferAvailable());
        support::saveScreenshot("banner-" + std::string(toText(target)));
        ads().hideBanner();
        EXPECT_EQ(views.numChildren(), 0);
    }
}

TEST_F(DefaultAdsTest, TheVideoSilencesTheGameAndPaysUnlessItIsSkipped) {
    start();
    const int& starts = count(kQVAdsWillStartVideo);
    const int& stops = count(kQVAdsDidStopVideo);
    offer();
    wait(2400ms);
    support::saveScreenshot("video");
    // The counts are references, so this reads their values now: one video has started and none
    // has stopped since.
    EXPECT_EQ(starts - stops, 1);
    wait(3s);
    EXPECT_THAT(answers, ElementsAre(true));

    // Two ways to skip, the Back key and a tap, each give one false. Starts and stops must still
    // match, or the game would be left waiting for the end of a video.
    offer();
    support::pressBack();
    wait(1s);
    offer();
    support::tapAt({160, 422});
    wait(6s);
    EXPECT_THAT(answers, ElementsAre(true, false, false));
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(stops, 3);
}

TEST_F(DefaultAdsTest, TheSecondNetworkStepsInAndItsStrayReportsDoNoHarm) {
    // Scripted before start, because the videos are loaded ahead once the ads begin.
    plugin("QVNMoPub").script.video = AdPluginStandIn::Load::fails;
    auto& second = plugin("QVNAppLovin");
    second.script.draws = false;
    start();
    // No video has been offered yet, so neither report may add an entry to answers or spoil the
    // offer that follows.
    second.reports().incentivizedClosed(true);
    second.reports().incentivizedLoaded(true);
    offer();
    EXPECT_THAT(takeCalls(), Contains("QVNAppLovin.showIncentivizedInterstitial"));
    EXPECT_FALSE(ads().hasIncentivizedOfferAvailable());

    second.reports().incentivizedClosed(true);
    // The first report settles the offer. The second finds none open, so answers keeps a single
    // true.
    second.reports().incentivizedClosed(true);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(DefaultAdsTest, InterstitialsSpareANewPlayerAndAClickIsToldOnceAtTheNextLaunch) {
    start();
    // The count includes the request that succeeds: ten refusals and a success on the eleventh
    // leave 11, the least that passes. The limit of 100 ends the loop if no ad ever comes, and the
    // dialog check below catches that case.
    int requests = 1;
    while (requests < 100 && !ads().showInterstitialIfNoCredits("GameOverScreen")) {
        ++requests;
    }
    EXPECT_GT(requests, 10);
    ASSERT_TRUE(require<desktop::Dialogs>().current());
    wait(300ms);
    support::saveScreenshot("interstitial");
    const Json id = takeEvents("qv_ads_impression").at(0)["qv_impression_id"];
    support::tapAt({160, 200});
    EXPECT_EQ(takeEvents("qv_ads_impression_clicked").size(), 1U);
    require<desktop::Dialogs>().answer(1);
    wait(1s);
    // Asked twenty times, since a screen can have a show probability and a single refusal might be
    // chance.
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(ads().showInterstitialIfNoCredits("GameOverScreen"));
    }

    relaunch();
    start();
    // The tap was already reported once. The next launch reports it again under the same
    // impression id, and the launch after that stays silent, so the stored click must be gone once
    // it has been told.
    EXPECT_EQ(takeEvents("qv_ads_impression_clicked").at(0)["qv_impression_id"], id);
    relaunch();
    start();
    EXPECT_THAT(takeEvents("qv_ads_impression_clicked"), IsEmpty());
}

}  // namespace
}  // namespace qv
