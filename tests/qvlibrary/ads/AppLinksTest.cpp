/*
 * Sends the player to another app by a link and feeds links back in as system events, then checks
 * the records that come out. The fixture registers one app, "other", and gathers what is posted on
 * the shared bus in records. The first test reopens the link it has just sent, so writing and
 * reading are checked together. The last test runs inside the whole game instead.
 */
#include "AdsTest.hpp"
#include "engine/base/Application.hpp"
#include "qvlibrary/ads/links/QVInterAppCommunication.hpp"
#include "qvlibrary/ads/links/QVURLSchemeHandler.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "support/FakeNative.hpp"
#include "support/PlayTest.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AppLinksTest : public AdsTest {
protected:
    void onLaunch() override {
        AdsTest::onLaunch();
        // Filled in before the service is required, so the entry is there even if the service
        // reads it at its start.
        require<QVInterAppCommunicationConfig>().apps["other"] = {"othergame",
                                                                  {.bundleID = "com.other"}};
        require<QVInterAppCommunication>();
        sharedBus().add(kApplicationOpenedFromURL,
                        [this](const Json& record) { records.push_back(record); });
    }

    static void open(const std::string& url) {
        require<Application>().send({SystemEvent::Type::open, url});
    }

    std::vector<Json> records;
};

TEST_F(AppLinksTest, ALinkCarriesAStampedRecordToTheReceivingSide) {
    // These characters have a meaning in a URL, and ";" also divides the path from the record. The
    // text comes back whole only if it is escaped on the way out and unescaped on the way in.
    require<QVInterAppCommunication>().redirectTo("other", "a/b?c#d;e%");
    const std::string url = require<support::FakeNative>().device.openedUrls.at(0);
    EXPECT_THAT(url, testing::StartsWith("othergame://qvapps/data;"));
    EXPECT_EQ(takeEvents("qv_cross").at(0)["qv_cross_has_app"], true);
    EXPECT_THAT(require<support::FakeNative>().popups.storePages, IsEmpty());

    open(url);
    const auto verdict = QVDataAuth::authenticateData(records.at(0));
    EXPECT_TRUE(verdict.authentic);
    EXPECT_EQ(verdict.data, (Json{{"bundleId", buildSettings().bundleId},
                                  {"appName", buildSettings().appName},
                                  {"data", "a/b?c#d;e%"}}));
    EXPECT_EQ(records[0]["contents"]["options"], Json::object());
}

TEST_F(AppLinksTest, ALinkWithNoRecordInItGivesAnEmptyOne) {
    // "%7B" is an escaped opening brace, so the second link holds JSON that never ends. The four
    // opens and the resume below must add up to exactly three records, each an empty object rather
    // than null.
    for (const char* url : {"game://qvapps/data", "game://qvapps/data;%7Bbroken", "game:;12", ""}) {
        open(url);
    }
    leaveFor(1s);
    EXPECT_EQ(records, std::vector<Json>(3, Json::object()));
}

TEST_F(AppLinksTest, AnAppThatDoesNotOpenIsShownInTheStore) {
    auto& native = require<support::FakeNative>();
    // With the device refusing the link, "other" falls back to the store page named by its
    // bundleID.
    native.device.opensUrls = false;
    auto& links = require<QVInterAppCommunication>();
    links.redirectTo("unknown");
    EXPECT_THAT(native.device.openedUrls, IsEmpty());
    EXPECT_FALSE(links.isInstalled("unknown"));

    links.redirectTo("other");
    EXPECT_EQ(takeEvents("qv_cross").at(0)["qv_cross_has_app"], false);
    EXPECT_THAT(require<support::AnalyticsLog>().takeHits(),
                ElementsAre("QV-Cross Promotion|Will open app : " + buildSettings().appName));
    EXPECT_EQ(native.popups.storePages.at(0).androidPackageName, "com.other");
}

using GameLinksTest = support::PlayTest;

TEST_F(GameLinksTest, TheGameListensFromItsStart) {
    driver().open(QVURLSchemeHandler::buildURL("trimtide", {{"gift", 1}}));
    wait(100ms);
    // The gift is still the number 1, not the text "1", after its way through the URL.
    EXPECT_EQ(require<QVURLSchemeHandler>().params(), (Json{{"gift", 1}}));
}

}  // namespace
}  // namespace qv
