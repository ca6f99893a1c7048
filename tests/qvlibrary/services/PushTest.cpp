/*
 * Checks the registration for pushes, the upload of the device token and the links opened from a
 * push text. Events are dispatched by hand as the native side would send them, and the results are
 * read from the recorded calls, the opened addresses and the alerts. Whether a link opens at once
 * or after a question depends on the application state carried by the event.
 */
#include "ServicesTest.hpp"
#include "engine/base/NamedEvents.hpp"
#include "engine/native/NotificationEvent.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/services/push/QVPush.hpp"
#include "qvlibrary/services/push/QVPushNotifications.hpp"

namespace qv {
namespace {

class PushTest : public ServicesTest {
protected:
    static void send(const Json& event) {
        // Makes sure that the push service exists and listens; otherwise the event could pass
        // unheard.
        require<QVPush>();
        require<NamedEvents>().dispatch(kNotificationEvent, event);
    }

    std::string linkOpenedBy(const std::string& text) {
        send({{"type", "remote"}, {"alert", text}, {"applicationState", "inactive"}});
        // Taking the list empties it, so each text is judged by its own link. No opened address is
        // returned as an empty text.
        const auto opened = std::exchange(native->device.openedUrls, {});
        return opened.empty() ? "" : opened.front();
    }
};

TEST_F(PushTest, RegistersThroughThePluginsOfTheBuildAndThePlatform) {
    EXPECT_THROW((void)QVPushNotifications::registerDevice(), AssertionError);
    const auto callsOn = [this](const char* platformName, std::vector<std::string> features) {
        relaunchOn(platformName);
        // Features are set after the relaunch and before registering, which reads them. Firebase
        // adds the init call and the platform decides on the registration call, so "Win" gets the
        // former alone.
        require<QVBuildSettingsInfo>().usesFeatures = std::move(features);
        (void)QVPushNotifications::registerDevice();
        return takeCallsOf("push");
    };
    EXPECT_THAT(callsOn("Android", {"push", "firebase"}),
                ElementsAre("init", "registerForPushNotifications"));
    EXPECT_THAT(callsOn("iPhone OS", {"push"}), ElementsAre("registerForPushNotifications"));
    EXPECT_THAT(callsOn("Win", {"push", "firebase"}), ElementsAre("init"));
}

TEST_F(PushTest, PutsTheTokenOnTheServiceOnceItIsConfigured) {
    // The token holds a slash and a space on purpose: it must arrive escaped, as ..%2Fab%201, to
    // remain a single part of the path.
    const Json registration = {{"type", "remoteRegistration"}, {"token", "../ab 1"}};
    takeCalls();
    send(registration);
    // Without a key and secret the token is not sent. The same event goes out once they are set,
    // and the secret does not appear in the request.
    EXPECT_THAT(takeCallsOf("http"), IsEmpty());

    require<QVPushConfig>() = {.appKey = "key", .appSecret = "secret"};
    send(registration);
    EXPECT_THAT(takeCallsOf("http"),
                ElementsAre(testing::AllOf(HasSubstr("PUT"), Not(HasSubstr("secret")),
                                           HasSubstr("/api/device_tokens/..%2Fab%201"))));
}

TEST_F(PushTest, OpensTheAddressOrTheShortLinkOfTheText) {
    require<QVPushConfig>().linkBaseURL = "L/";
    const std::pair<std::string, std::string> cases[] = {
        {"Try Gym Ten now!", "L/try-gym-ten-now"},
        {"Try it at http://a.b/c?d now", "http://a.b/c?d"},
        {"See https://a.b", ""},
        {"Go and TRY a\tb", "L/try-a-b"},
        {std::string(100'000, 'x'), ""}};
    for (const auto& [text, link] : cases) {
        EXPECT_EQ(linkOpenedBy(text), link);
    }
    // A custom pattern replaces the phrase. Its group becomes the short link, in lower case and
    // with the slash escaped.
    require<QVPushConfig>().linkRegex = "play (.*)";
    EXPECT_EQ(linkOpenedBy("play Run/2"), "L/run%2F2");
}

TEST_F(PushTest, InFrontItAsksFirst) {
    // The check at the top of each round covers the button pressed in the round before, so buttons
    // 1 and 0 are shown to open nothing. Button 2 comes last and is the one that opens the
    // address.
    for (const int button : {1, 0, 2}) {
        EXPECT_THAT(native->device.openedUrls, IsEmpty());
        send({{"type", "remote"}, {"alert", "http://a"}, {"applicationState", "active"}});
        native->alerts.press(button);
        step();
    }
    EXPECT_THAT(native->device.openedUrls, ElementsAre("http://a"));
}

}  // namespace
}  // namespace qv
