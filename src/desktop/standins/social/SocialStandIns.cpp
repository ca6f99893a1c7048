/*
 * Offers SocialStandIn in three ways: as the current plug-in, wrapped as the older plug-in, and
 * through the named calls of a Windows phone host. Each way has a SocialStandIn and a listener of
 * its own. The session is still common to them, because the graph behind each reads the same
 * account file.
 */
#include "desktop/standins/social/SocialStandIns.hpp"

#include "desktop/standins/social/SocialStandIn.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/services/social/FBEventNames.hpp"

namespace desktop {
namespace {

class OldSocialStandIn : public OldSocialPlugin {
public:
    void login(const std::string&, FBCallback listener, const FBPermissions& permissions) override {
        // The older interface hands over its listener with the login, so it is set first, or the
        // answer would miss it. Each login replaces the listener before.
        network_.setFBConnectListener(std::move(listener));
        network_.login(permissions);
    }

    void logout() override { network_.logout(); }

    void request(const std::string& path, std::optional<HttpMethod> httpMethod,
                 const Json& params) override {
        network_.request(path, httpMethod, params);
    }

    void showDialog(const std::string& action, const Json& params) override {
        network_.showDialog(action, params);
    }

private:
    // The generation changes only the layout in which granted permissions are listed.
    SocialStandIn network_{SampleGraph::Generation::older};
};

}  // namespace

void addSocialStandIns(Plugins& plugins) {
    if (qv::QVDevices().winphone) return;
    plugins.add(SocialPlugin::kName, std::make_shared<SocialStandIn>());
    plugins.add(OldSocialPlugin::kName, std::make_shared<OldSocialStandIn>());
}

void serveSocialNetwork(WindowsPhoneHost& host) {
    const std::string prefix = "WP8-WPFacebookWrapper.";
    // The handlers below share ownership, so the network lives as long as the host keeps them. Its
    // listener captures only the prefix; capturing the network would make it own itself.
    const auto network = std::make_shared<SocialStandIn>();
    network->setFBConnectListener([prefix](const FBResponseEvent& event) {
        WindowsPhoneHost::send(prefix + "listener", qv::toRecord(event));
    });

    host.on(prefix + "login", [network](const Json& event) {
        network->login(permissionsFrom(field(event, "permissions")));
    });
    host.on(prefix + "logout", [network](const Json&) { network->logout(); });
    host.on(prefix + "request", [network](const Json& event) {
        // Only the exact text "POST" makes a post; a missing or different method reads.
        network->request(asText(field(event, "path")).value_or(""),
                         field(event, "httpMethod") == "POST" ? HttpMethod::post : HttpMethod::get,
                         field(event, "params"));
    });
    host.on(prefix + "showDialog", [network](const Json& event) {
        network->showDialog(asText(field(event, "action")).value_or(""), field(event, "params"));
    });
    host.answer(prefix + "getCurrentAccessToken", [network](const Json&) {
        const auto token = network->getCurrentAccessToken();
        // Null tells the game that nobody is logged in.
        if (!token) return Json();
        return Json{{"token", token->token}, {"grantedPermissions", token->grantedPermissions}};
    });
}

}  // namespace desktop
