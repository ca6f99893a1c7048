/*
 * Checks sharing through the system sheet, the social network and tweets, and the plus-one button.
 * The platform name and version decide which way a post takes, so tests set them and relaunch.
 * Results are read from the faked popups, the recorded network calls and the answers given to
 * callbacks.
 */
#include "engine/display/Stage.hpp"
#include "qvlibrary/core/native/QVNativeInfo.hpp"
#include "qvlibrary/services/social/QVGooglePlus.hpp"
#include "qvlibrary/services/social/QVShare.hpp"
#include "qvlibrary/services/social/QVTwitter.hpp"
#include "support/SocialTest.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SharingTest : public support::SocialTest {
protected:
    void relaunchOn(const std::string& platformName, const std::string& version = "13") {
        device.platformName = platformName;
        device.platformVersion = version;
        relaunch();
    }

    void share(const ShareParams& params) {
        QVShare::share(params);
        // The sheet opens in the step after the call, so tests can look at it straight away.
        step();
    }
};

TEST_F(SharingTest, APlatformWithASheetOpensItInTheNextStep) {
    // The store placeholder is filled in and each hashtag follows the message with its sign, which
    // gives "On the App Store and Google Play #a #b". Without an address of its own, the post gets
    // the default one.
    QVShare::share({.message = "On %{store_name}", .serviceName = "chat", .hashtags = {"a", "b"}});
    EXPECT_THAT(native->popups.shareSheets, IsEmpty());
    step();
    const ShareSheet sheet = native->popups.shareSheets.at(0);
    EXPECT_EQ(sheet.message, "On the App Store and Google Play #a #b");
    EXPECT_EQ(sheet.service, "chat");
    EXPECT_EQ(sheet.url, "https://www.trimtide.invalid");
    share({.message = "Hi", .link = "https://link.invalid"});
    // When both addresses are given, url wins over link.
    share({.message = "Hi", .url = "https://url.invalid", .link = "https://link.invalid"});
    EXPECT_EQ(native->popups.shareSheets.at(1).url, "https://link.invalid");
    EXPECT_EQ(native->popups.shareSheets.at(2).url, "https://url.invalid");

    relaunchOn("iPhone OS", "7.0");
    share({.image = {{"a.png"}}});
    EXPECT_EQ(native->popups.shareSheets.at(0).kind, ShareSheet::Kind::activity);
    // A caption alone is not enough to share; the call is reported as a fault.
    share({.caption = "nothing to share"});
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("Configure 'message' or 'image'")));
}

TEST_F(SharingTest, WithoutASheetTheSocialNetworkTakesThePost) {
    // This version has no sheet, so the post goes to the social network, and the token already
    // holds the permission to publish.
    relaunchOn("iPhone OS", "6.1");
    network->token = {.grantedPermissions = {"public_profile", "publish_actions"}};
    // The network's dialog needs a caption. Without one the console says so and no dialog opens,
    // which is why a single "dialog feed" is recorded below.
    share({.message = "Hi"});
    EXPECT_THAT(console, testing::Contains(HasSubstr("missing field 'caption'")));
    share({.message = "Hi", .caption = "Look"});
    // The dialog ends at a success address but names no post, and this is shown to the player as
    // an error. The photo that follows goes by a direct request, and its reply counts as a
    // success.
    network->closeDialog("fbconnect://success?PostID=");
    share({.image = {{"a.png"}}});
    network->reply("{}");

    EXPECT_THAT(network->takeCalls(), ElementsAre("dialog feed", "POST me/photos"));
    EXPECT_EQ(network->params["source"]["baseDir"], "DocumentsDirectory");
    EXPECT_EQ(native->alerts.open.at(0).message, "Error sharing on Facebook");
    EXPECT_EQ(native->alerts.open.at(1).message, "Facebook shared sucessfully.");
}

TEST_F(SharingTest, OnlyIosKnowsWhetherATweetWasSent) {
    std::vector<std::pair<bool, bool>> told;
    const auto tell = [&](QVTwitter::Answer given) {
        // Keeps the two flags in the order error, traceable.
        told.emplace_back(given.isError, given.traceable);
    };
    // Here the tweet leaves by an address opened outside the app. The answer is no error, but
    // marked as untraceable, since the app cannot learn how it ended.
    QVTwitter::tweet({.message = "a&b c", .hashtags = {"x", "y"}}, tell);
    EXPECT_THAT(native->device.openedUrls,
                ElementsAre("https://tweets.trimtide.invalid/intent/tweet"
                            "?text=a%26b%20c&hashtags=x%2Cy"));
    relaunchOn("iPhone OS");
    QVTwitter::tweet({.message = "Hi"}, tell);
    // The player closes the iOS sheet without sending. This is known, so the answer is a traceable
    // error.
    native->popups.endShareSheet(false);
    step();
    EXPECT_THAT(told, ElementsAre(std::pair{false, false}, std::pair{true, true}));
    EXPECT_THAT(log->takeHits(), ElementsAre("QV-Social|Twitter|QV-Post Tweet"));
}

struct FakePlusOne : PlusOnePlugin {
    void init(const std::string&) override {}
    bool createPlusOneButton(double left, double top, int, int) override {
        corner = {left, top};
        return true;
    }
    void removePlusOneButton() override { corner.reset(); }

    // Filled while the button is shown and empty after its removal.
    std::optional<Vec2> corner;
};

TEST_F(SharingTest, ThePlusOneButtonIsNativeARectangleOrNothing) {
    const auto shown = [] { return require<Stage>().children().size(); };
    QVGooglePlus dummy;
    dummy.newPlusOneButton(10, 10);
    // The second button replaces the first, so the stage holds one rectangle, not two.
    dummy.newPlusOneButton(50, 50);
    EXPECT_EQ(shown(), 1U);
    dummy.removePlusOneButton();
    EXPECT_EQ(shown(), 0U);

    const auto plugin = std::make_shared<FakePlusOne>();
    require<Plugins>().add(PlusOnePlugin::kName, plugin);
    require<DeviceInfo>().displayDpi = 320;
    QVGooglePlus().newPlusOneButton(100, 200, QVGooglePlus::ButtonSizeStandard,
                                    QVGooglePlus::AnnotationTypeBubble, 0.5, 0.5);
    const Vec2 point = require<QVNativeInfo>().convertEnginePointToNative({100, 200});
    // The anchors of 0.5 put the point in the middle of the button, so its corner lies half a size
    // away. At 320 dpi that is 106 by 24, for a button of 212 by 48. The native button leaves
    // nothing on the stage.
    EXPECT_EQ(plugin->corner, point - (Vec2{106, 24}));
    EXPECT_EQ(shown(), 0U);

    // Store, debug flag and platform are set before the new run starts. In this combination no
    // button is made, neither native nor drawn.
    store = {.apple = true};
    config.debug = true;
    relaunchOn("iPhone OS");
    EXPECT_FALSE(QVGooglePlus().isVisible());
    EXPECT_FALSE(QVGooglePlus().newPlusOneButton(1, 1));
}

}  // namespace
}  // namespace qv
