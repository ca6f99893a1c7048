/*
 * Opens the page of other games in its three forms: a web page, a network's own page and a page
 * shown by the host. The fake native layer stands for the web view, the alerts and the device, so
 * a test sends a link as the page would and reads what was opened. Signals for opening and closing
 * are counted to see what the game is told.
 */
#include "AdsTest.hpp"
#include "engine/base/NamedEvents.hpp"
#include "qvlibrary/ads/QVMoreGames.hpp"
#include "support/FakeNative.hpp"

namespace qv {
namespace {

using testing::ElementsAre;

class MoreGamesTest : public ManualAdsTest {
protected:
    void onLaunch() override {
        ManualAdsTest::onLaunch();
        // The address already has a query, so the store parameter has to be joined with "&" rather
        // than "?".
        require<QVMoreGamesConfig>().url = "https://games.invalid/?from=here";
    }

    static support::FakeNative& native() { return require<support::FakeNative>(); }
};

TEST_F(MoreGamesTest, StoreLinksLeaveThePageForTheStore) {
    struct Case {
        const char* link;
        // Whether the web view may follow the link itself; if not, the page closes.
        bool loads;
        std::vector<std::string> opened;
    };
    // An app store link keeps its path and changes only its scheme. A link with an id is rebuilt
    // around it and cut at a second "?", so "id=a.b&hl=en?x" ends as "id=a.b&hl=en". Without an id
    // the page loads as usual, and so does a host that merely begins like the store's.
    const Case cases[] = {
        {"engine:close", false, {}},
        {"https://apple-store.trimtide.invalid/app/id7",
         false,
         {"itms-apps://apple-store.trimtide.invalid/app/id7"}},
        {"http://google-store.trimtide.invalid/details?id=a.b&hl=en?x",
         false,
         {"market://details?id=a.b&hl=en"}},
        {"market://search?id=a.b", false, {"market://details?id=a.b"}},
        {"https://google-store.trimtide.invalid/apps", true, {}},
        {"https://google-store.trimtide.invalid.example/?id=a", true, {}},
    };
    for (const auto& [link, loads, opened] : cases) {
        SCOPED_TRACE(link);
        require<QVMoreGames>().open();
        EXPECT_EQ(native().webViews.send({.url = link}), loads);
        step();
        EXPECT_EQ(native().webViews.page() != nullptr, loads);
        EXPECT_EQ(std::exchange(native().device.openedUrls, {}), opened);
    }
}

TEST_F(MoreGamesTest, ANewPageReplacesTheOpenOneAndNamesTheAmazonStore) {
    store = {.amazon = true};
    relaunch();
    const int& closings = count(kMoreGamesClosedNotification);
    require<QVMoreGames>().open("https://other.invalid/");
    // Opening again closes the first page, which is the one closing counted. With no argument the
    // configured address is used.
    require<QVMoreGames>().open();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(native().webViews.page()->url, "https://games.invalid/?from=here&store=amz");
}

TEST_F(MoreGamesTest, ANetworksPageComesFirstAndItsFailureIsShown) {
    serve(R"({"configs": {"moreGames": {"cache": true}},
              "networks": [{"name": "chartboost", "enabled": true, "type": ["moreGames"], "weight": 0}]})");
    // The "cache" setting has the network asked for its page ahead of time, before open is called.
    step();
    const int& closings = count(kMoreGamesClosedNotification);
    require<QVMoreGames>().open();
    EXPECT_THAT(takeLog(), ElementsAre("chartboost cache page", "chartboost page"));
    EXPECT_FALSE(native().webViews.page());

    // A failing network page counts as closed, and the player gets an alert in its place.
    network("chartboost").to<MoreGamesCallbacks>().fail();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(native().alerts.open.at(0).title, "More Games");
}

TEST_F(MoreGamesTest, OnAWindowsPhoneTheHostShowsThePage) {
    device.platformName = "WinPhone";
    relaunch();
    const int& openings = count(kMoreGamesOpenedNotification);
    const auto host =
        require<NamedEvents>().listen("WP8-WPMoreGames", [](auto&) { return Json(7); });
    // The result is the host's own answer, 7. Neither the opening signal nor a web view comes from
    // this side.
    EXPECT_EQ(require<QVMoreGames>().open(), 7);
    EXPECT_EQ(openings, 0);
    EXPECT_FALSE(native().webViews.page());
}

}  // namespace
}  // namespace qv
