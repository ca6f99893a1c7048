/*
 * Tests the services that on Windows Phone pass their work to a host program as named messages:
 * sharing, reminders, rating, login and screen capture. A test calls a wrapper and reads the
 * recorded calls, or answers in the host's place through WP8Bridge::listen. Captures are made over
 * several frames, so step() has to run before their result can be checked.
 */
#include "ServicesTest.hpp"
#include "engine/display/Pixels.hpp"
#include "engine/display/Shapes.hpp"
#include "qvlibrary/services/windowsphone/RateWrapper.hpp"
#include "qvlibrary/services/windowsphone/WPDisplayWrapper.hpp"
#include "qvlibrary/services/windowsphone/WPFacebookWrapper.hpp"
#include "qvlibrary/services/windowsphone/WPLocalNotifications.hpp"
#include "qvlibrary/services/windowsphone/WPShareWrapper.hpp"
#include "support/Looking.hpp"

namespace qv {
namespace {

using support::looksLike;

constexpr Color kRed{1, 0, 0, 1};

class WindowsPhoneTest : public ServicesTest {
protected:
    // The constructor runs before gtest's SetUp, so the platform is already set by then.
    WindowsPhoneTest() { device.platformName = "WinPhone"; }

    // The box covers x 20 to 70 and y 30 to 50; the sizes and points in the capture tests follow
    // from these numbers.
    static Ref<Rect> newRedBox() {
        auto box = make<Rect>(Bounds{20, 30, 70, 50});
        box->setFillColor(kRed);
        return box;
    }
};

TEST_F(WindowsPhoneTest, SharesWithOrWithoutAPicture) {
    WPShareWrapper::share({.message = "Look", .url = "http://a", .images = {{"photo.png"}}});
    WPShareWrapper::share({.message = "Words"});
    const auto& sheets = native->popups.shareSheets;
    EXPECT_EQ(sheets.at(0).url, "http://a");
    EXPECT_EQ(sheets.at(0).images.at(0).fileName, "photo.png");
    EXPECT_THAT(sheets.at(1).images, IsEmpty());
}

TEST_F(WindowsPhoneTest, EachServiceSendsTheHostTheFieldsItReadsAndNothingElse) {
    takeCallsOf("");
    WPShareWrapper::share({.message = "Words"});
    WPLocalNotifications reminders;
    // Badge and sound are given but must not appear in the message, while a title is added. A
    // delay is sent as secondsFromNow, a date as coordinatedUniversalTime.
    reminders.scheduleNotification(Seconds(60), {.alert = "Back", .badge = 3, .sound = "default"});
    reminders.scheduleNotification(Date{.year = 2030, .month = 5, .day = 2}, {.alert = "Then"});
    reminders.cancelNotification(std::nullopt);
    RateWrapper::rate();
    EXPECT_THAT(
        takeCallsOf("windowsPhoneHost"),
        ElementsAre(R"(WP8-QVShare {"filename":"","message":"Words","url":""})",
                    R"(WP8-scheduleNotification {"alert":"Back","secondsFromNow":60,)"
                    R"("title":"Trim Tide Sunvale"})",
                    AllOf(HasSubstr(R"({"alert":"Then","coordinatedUniversalTime":{"day":2,)"),
                          Not(HasSubstr("secondsFromNow"))),
                    "WP8-cancelNotification", "WP8-rateApp"));
}

TEST_F(WindowsPhoneTest, OnlyAnAnswerWithATokenIsALogin) {
    WPFacebookWrapper social;
    EXPECT_EQ(social.getCurrentAccessToken(), std::nullopt);

    Json answer = {{"expirationDate", 1900000000}, {"grantedPermissions", {"email"}}};
    // The listener reads answer by reference, so the token added below is part of its next reply.
    // Until then a date and permissions do not make a login.
    const auto host = WP8Bridge::listen("WP8-WPFacebookWrapper.getCurrentAccessToken",
                                        [&](const Json&) { return answer; });
    EXPECT_EQ(social.getCurrentAccessToken(), std::nullopt);
    answer["token"] = "secret";
    const auto token = social.getCurrentAccessToken();
    ASSERT_TRUE(token);
    EXPECT_EQ(token->token, "secret");
    EXPECT_THAT(token->grantedPermissions, ElementsAre("email"));
}

TEST_F(WindowsPhoneTest, SavesAnObjectsPlaceOnTheScreenAndTellsWhoeverWaits) {
    auto& display = require<WPDisplayWrapper>();
    int told = 0;
    display.save(newRedBox().get(), "box.png", Directory::temporary);
    // This callback has to wait for the file, while the one after the steps finds it ready. Each
    // runs once, which makes two.
    display.waitForFile([&] { ++told; });
    EXPECT_EQ(told, 0);
    step(3);
    display.waitForFile([&] { ++told; });
    EXPECT_EQ(told, 2);

    const auto picture = decodePicture(*require<Files>().read("box.png", Directory::temporary));
    // The box is 50 by 20 units and the picture has two pixels to a unit, hence 100 by 40. Red in
    // opposite corners shows that it was cut exactly at the box.
    EXPECT_EQ(picture->size, (PixelSize{100, 40}));
    EXPECT_THAT(picture->color(0, 0), looksLike(kRed));
    EXPECT_THAT(picture->color(99, 39), looksLike(kRed));

    // Saving no object also ends the availability of the file saved before.
    display.save(nullptr, "");
    step();
    EXPECT_FALSE(display.isFileAvailable());
}

TEST_F(WindowsPhoneTest, AsksEveryFrameWithBackgroundRenderingOffUntilTheHostHasThePicture) {
    int attempts = 0;
    // Says yes at the third attempt. Background rendering is switched off and on once each, and
    // the host is not asked a fourth time.
    const auto slowHost = WP8Bridge::listen("WP8-Display.TryCaptureScreen",
                                            [&](const Json&) { return Json(++attempts == 3); });
    require<WPDisplayWrapper>().captureScreenToFile(
        require<Files>().path("all.png", Directory::documents));
    step(2);
    EXPECT_THAT(takeCallsOf("device"), ElementsAre(HasSubstr("false")));
    step(3);
    EXPECT_THAT(takeCallsOf("device"), ElementsAre(HasSubstr("true")));
    EXPECT_EQ(attempts, 3);
}

TEST_F(WindowsPhoneTest, TheHostWritesNothingOutsideTheGamesDirectories) {
    // This lies in the test's data folder but in none of the directories meant for the game, so
    // the capture ends as a fault and leaves no file.
    const auto outside = dataFolder.path() / "outside.png";
    require<WPDisplayWrapper>().captureScreenToFile(outside);
    step(3);
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("outside the application's")));
}

TEST_F(WindowsPhoneTest, ACaptureLiesOverWhatItShowsEvenPartlyOffTheScreen) {
    const auto box = newRedBox();
    const Bounds place{-10, 20, 60, 40};
    const auto capture = WPDisplayWrapper::captureBounds(place);
    // With the box gone, only the capture can show red. Place and box overlap at x 20 to 60 and y
    // 30 to 40, so (25, 35) is red, while (25, 25) lies above the box.
    box->removeSelf();
    EXPECT_THAT(capture->contentBounds(), support::isBox(place));
    const support::Screenshot shot;
    EXPECT_THAT(shot.at(25, 35), looksLike(kRed));
    EXPECT_THAT(shot.at(25, 25), Not(looksLike(kRed)));
}

}  // namespace
}  // namespace qv
