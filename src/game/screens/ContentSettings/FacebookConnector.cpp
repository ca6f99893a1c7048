/*
 * Keeps a login button and a line of text in step with the Facebook session. A tap only asks the
 * service to connect or disconnect; the button changes when the service announces the new state,
 * and the line when user information arrives. `onStart` subscribes to both notices and then asks
 * for the current state, so the widget is right from the start.
 */
#include "game/screens/ContentSettings/FacebookConnector.hpp"

#include <algorithm>

#include "game/config/QVAudioConfig.hpp"
#include "game/screens/ContentSettings/ContentSettingsStylesheet.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/services/social/QVFB.hpp"
#include "qvlibrary/services/social/QVFBService.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

namespace styles = ContentSettingsStylesheet;

constexpr double kWidest = 200;

void loginButtonEvent() {
    require<QVAudio>().playSound(sounds::Button);
    fbService().connect();
}

void logoutButtonEvent() {
    require<QVAudio>().playSound(sounds::Button);
    fbService().disconnect();
}

}  // namespace

FacebookConnector::FacebookConnector(GameObjectSignals gameObjectNotifications)
    : QVGameObject(std::move(gameObjectNotifications)) {
    setAnchorChildren(true);
    // State `true` means logged in and therefore offers "Logout". A failed login needs no undoing,
    // as the tap itself does not change the state.
    button_ = put(newStateButton({.states = {{.state = false,
                                              .style = styles::Long,
                                              .label = "Login",
                                              .onRelease = loginButtonEvent},
                                             {.state = true,
                                              .style = styles::Long,
                                              .label = "Logout",
                                              .onRelease = logoutButtonEvent}},
                                  .initialState = QVFB::didLogin()}));
    // Stays empty until the first user information arrives.
    line_ = put(newText({.style = styles::Facebook}), 0, -25);
}

void FacebookConnector::onStart() {
    listenUntilStop(kFacebookLoggedIn, [this](const Json& loggedIn, const std::string&) {
        // A notice that carries no boolean counts as logged out.
        button_->setState(asBool(loggedIn).value_or(false));
    });
    listenUntilStop(kFacebookUserInfo,
                    [this](const Json& user, const std::string&) { onUserInfoEvent(user); });
    // Must follow the subscriptions above, or the answer could go out before anyone listens.
    fbService().broadcastCurrentState();
    if (QVFB::didLogin()) fbService().fetchUserInfo();
}

void FacebookConnector::onUserInfoEvent(const Json& user) {
    const auto name = asText(field(user, "name"));
    // User information without a name turns the line into the invitation to log in.
    line_->setText(name ? "Logged in as " + *name : "Log in to Facebook");
    // Back to full size before measuring, or the shrinking done for an earlier name would count in
    // the new width.
    line_->setScale(1);
    // `width()` is that of the whole group, button included. A width of 250 gives 200 / 250 = 0.8;
    // one of 160 gives 1.25, which is capped at 1, so the line is never enlarged.
    line_->setScale(std::min(1.0, kWidest / width()));
}

}  // namespace game
