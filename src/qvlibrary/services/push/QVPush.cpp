#include "qvlibrary/services/push/QVPush.hpp"

#include <regex>

#include "engine/base/AppSettings.hpp"
#include "engine/base/NamedEvents.hpp"
#include "engine/native/Alerts.hpp"
#include "engine/native/DeviceControls.hpp"
#include "engine/native/NotificationEvent.hpp"
#include "engine/net/Encoding.hpp"
#include "engine/net/Http.hpp"
#include "engine/net/Url.hpp"

namespace qv {
namespace {

constexpr int kViewButton = 2;

/// Matching takes stack for every character, so an endless text is not searched to its end.
constexpr std::size_t kLongestSearched = 2048;

std::optional<std::string> search(const std::string& text, const std::string& pattern) {
    const std::string searched = text.substr(0, kLongestSearched);
    std::smatch match;
    if (!std::regex_search(searched, match, std::regex(pattern))) return std::nullopt;
    return match.str(match.size() > 1 ? 1 : 0);
}

std::string shortLinkOf(std::string words) {
    for (char& character : words) {
        const auto byte = static_cast<unsigned char>(character);
        character = std::isspace(byte) ? '-' : static_cast<char>(std::tolower(byte));
    }
    const auto& base = require<QVPushConfig>().linkBaseURL;
    return base.value_or(require<AppSettings>().text("hosts.shortLinks") + "/") + urlEscape(words);
}

void openLinkOf(const std::string& text) {
    if (const auto address = search(text, R"(http://\S+)")) {
        require<DeviceControls>().openUrl(*address);
    } else if (const auto words = search(text, require<QVPushConfig>().linkRegex)) {
        require<DeviceControls>().openUrl(shortLinkOf(*words));
    }
}

void registerToken(const std::string& token) {
    const auto& config = require<QVPushConfig>();
    if (config.appKey.empty()) return;
    require<Http>().send({.url = require<AppSettings>().text("hosts.push") + "/api/device_tokens/" +
                                 urlEscape(token),
                          .method = HttpMethod::put,
                          .headers = {{"Authorization", "Basic " + toBase64(config.appKey + ":" +
                                                                            config.appSecret)}}});
}

void onNotification(const Json& event) {
    if (const auto token = pushTokenOf(event)) {
        registerToken(*token);
    } else if (asText(field(event, "type")) == "remote") {
        QVPush::receivedNotification({asText(field(event, "alert")).value_or(""),
                                      asText(field(event, "applicationState")).value_or("")});
    }
}

}  // namespace

QVPush::QVPush()
    : listener_(require<NamedEvents>().listen(kNotificationEvent, [](const Json& event) {
          onNotification(event);
          return Json();
      })) {}

void QVPush::receivedNotification(const Notification& notification) {
    if (notification.applicationState != "active") return openLinkOf(notification.alert);
    require<Alerts>().show({.title = "Push Alert",
                            .message = notification.alert,
                            .buttons = {"Close", "View"},
                            .onAnswer = [text = notification.alert](AlertAnswer answer) {
                                if (answer.button == kViewButton) openLinkOf(text);
                            }});
}

}  // namespace qv
