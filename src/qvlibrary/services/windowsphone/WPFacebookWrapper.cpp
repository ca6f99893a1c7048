#include "qvlibrary/services/windowsphone/WPFacebookWrapper.hpp"

#include "qvlibrary/services/social/FBEventNames.hpp"
#include "qvlibrary/services/social/QVFBConfig.hpp"
#include "qvlibrary/services/windowsphone/WP8Bridge.hpp"

namespace qv {

WPFacebookWrapper::WPFacebookWrapper()
    : hostEvents_(WP8Bridge::listen("WP8-WPFacebookWrapper.listener", [this](const Json& record) {
          callIfSet(listener_, eventFromRecord(record));
          return Json();
      })) {}

std::optional<FBAccessToken> WPFacebookWrapper::getCurrentAccessToken() {
    const Json answer = WP8Bridge::call("WP8-WPFacebookWrapper.getCurrentAccessToken");
    const auto text = asText(field(answer, "token"));
    if (!text) return std::nullopt;
    return FBAccessToken{*text, field(answer, "expirationDate"),
                         permissionsFrom(field(answer, "grantedPermissions"))};
}

void WPFacebookWrapper::login(const FBPermissions& permissions) {
    WP8Bridge::call("WP8-WPFacebookWrapper.login",
                    {{"appId", facebookConfig().appId}, {"permissions", permissions}});
}

void WPFacebookWrapper::logout() {
    WP8Bridge::call("WP8-WPFacebookWrapper.logout");
}

void WPFacebookWrapper::request(const std::string& path, std::optional<HttpMethod> httpMethod,
                                const Json& params) {
    Json fields{{"path", path}, {"params", params}};
    if (httpMethod) fields["httpMethod"] = toText(*httpMethod);
    WP8Bridge::call("WP8-WPFacebookWrapper.request", fields);
}

void WPFacebookWrapper::showDialog(const std::string& action, const Json& params) {
    WP8Bridge::call("WP8-WPFacebookWrapper.showDialog", {{"action", action}, {"params", params}});
}

}  // namespace qv
