/*
 * Plays the social features through the dialogs that stand for the network: login, feed post,
 * photo, login widget and the older score queue. A share without a session asks for the login
 * first and shows the post afterwards, so the tests answer two dialogs in a row. The outcome of
 * each shared score is collected in the fixture, which keeps the list across relaunches.
 */
#include "engine/display/Stage.hpp"
#include "game/screens/ContentSettings/FacebookConnector.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/old/QVFBV2.hpp"
#include "qvlibrary/services/social/QVFB.hpp"
#include "qvlibrary/services/social/QVFBService.hpp"
#include "support/ScreenTest.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class SocialNetworkTest : public support::ScreenTest {
protected:
    // The wait before lets the dialog come up, and the wait after lets the answer take effect, so
    // that presses can follow one another directly.
    void press(int button) {
        wait(300ms);
        driver().answer(button);
        wait(300ms);
    }

    void shareScore() {
        FBFeedPost post = facebookConfig().shareScore;
        post.descriptionOptions = {.values = {{"score", 120}}};
        facebook().postToWall({.requestParams = post, .callback = [this](const auto& event) {
                                   posted.push_back(!event.isError);
                               }});
        wait(300ms);
    }

    static Json playerName() {
        return field(fbService().asyncData().getLocalData("userInfo"), "name");
    }

    std::vector<bool> posted;
};

TEST_F(SocialNetworkTest, ThePlayerLogsInOnceAndSharesOnEveryStore) {
    for (const Store store : {Store::google, Store::microsoft}) {
        options.store = store;
        relaunch();
        reachHome();
        shareScore();
        screenshot("SocialLogin");
        press(2);
        screenshot("SocialFeed");
        EXPECT_THAT(driver().dialog()->message, HasSubstr("I just scored 120 on Trim Tide!"));
        press(2);

        relaunch();
        wait(1s);
        EXPECT_EQ(playerName(), "Sunny Sample");
        // The session has survived the relaunch, so the first dialog is already the post, and a
        // single press of button 1 declines it.
        shareScore();
        press(1);
        fbService().disconnect();
        wait(100ms);
        EXPECT_FALSE(facebook().isLoggedIn());
    }
    // Each store adds one accepted post and one declined post, in that order.
    EXPECT_THAT(posted, ElementsAre(true, false, true, false));
}

TEST_F(SocialNetworkTest, APhotoIsShownAndNotPublished) {
    reachHome();
    EXPECT_THAT(takeCalls(), Contains("social.publishInstall"));
    const auto& files = require<Files>();
    files.write("SharedPicture.png", Directory::temporary,
                *files.read("web/graph/sample-portrait-ipad.png", Directory::resource));
    facebook().postPhotoToUserAlbum({.requestParams = facebookConfig().sharePicture});
    // This answers the login question; the message checked next belongs to the photo's own dialog.
    press(2);
    screenshot("SocialPhoto");
    EXPECT_THAT(driver().dialog()->message, HasSubstr("nothing is published"));
    press(1);

    tap("bt_like_notpressed");
    wait(300ms);
    EXPECT_THAT(driver().dialog()->message, HasSubstr("https://social.trimtide.invalid/quivo"));
}

TEST_F(SocialNetworkTest, TheLoginWidgetFollowsTheSession) {
    reachHome();
    const auto widget = require<Stage>().add<FacebookConnector>();
    widget->setPosition(160, 240);
    widget->gameObject_start();
    waitFor("Log in to Facebook");
    tap("Login");
    press(2);
    waitFor("Logged in as Sunny Sample");
    screenshot("SocialWidget");
    tap("Logout");
    waitFor("Log in to Facebook");
    EXPECT_TRUE(sees("Login"));
}

TEST_F(SocialNetworkTest, AQuestionThatIsLeftOpenGoesWhenTheLoginTimesOut) {
    shareScore();
    // Nobody answers, and after 31 seconds the login has timed out: the dialog is gone and the
    // waiting post has been called back once, with an error.
    wait(31s);
    EXPECT_FALSE(driver().dialog());
    EXPECT_THAT(posted, ElementsAre(false));
}

TEST_F(SocialNetworkTest, TheLegacyQueueWorksOverTheSameNetwork) {
    const auto legacy = require<QVRequire>().load<old::QVFBV2>("QVFB-v2");
    std::optional<Json> scores;
    // The list is requested inside the callback of setScore, so it is read only after the score
    // has gone through. If either callback failed to run, scores would stay empty and value()
    // would throw.
    legacy->setScore({.score = 42, .callback = [&](const auto&) {
                          legacy->getScore({.callback = [&](const auto& list) { scores = list; }});
                      }});
    press(2);
    EXPECT_EQ(scores.value().at(0).at("score"), 42);
}

}  // namespace
}  // namespace game
