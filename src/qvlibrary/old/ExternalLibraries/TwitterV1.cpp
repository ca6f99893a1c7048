#include "qvlibrary/old/ExternalLibraries/TwitterV1.hpp"

#include <fmt/format.h>

#include "engine/base/AppSettings.hpp"
#include "engine/native/BusyIndicator.hpp"
#include "engine/native/WebViews.hpp"
#include "engine/net/Masking.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace qv::old {
namespace {

std::string apiAddress(const std::string& path) {
    return require<AppSettings>().text("hosts.tweetApi") + path;
}

/// Nothing is unescaped, and a later field replaces an earlier one of its name.
TwitterV1::ReplyTable parseReply(std::string_view text) {
    TwitterV1::ReplyTable table;
    for (auto equals = text.find('='); equals != text.npos; equals = text.find('=')) {
        const auto end = text.find('&', equals);
        table[std::string(text.substr(0, equals))] = text.substr(0, end).substr(equals + 1);
        if (end == text.npos) break;
        text.remove_prefix(end + 1);
    }
    return table;
}

/// Nothing unless the table has both halves.
std::optional<oauth::Credentials> credentialsIn(TwitterV1::ReplyTable table) {
    oauth::Credentials found{table["oauth_token"], table["oauth_token_secret"]};
    if (found.token.empty() || found.secret.empty()) return std::nullopt;
    return found;
}

/// A body as it may go into an error report.
std::string shown(const std::string& body) {
    return body.empty() ? "nil" : maskField(maskField(body, "oauth_token"), "oauth_token_secret");
}

std::string networkError(std::string_view token, const HttpResponse& response) {
    return fmt::format("Network error getting {} Token. Status: {}, Content: {}", token,
                       response.status, shown(response.text));
}

bool sameSite(const Url& url, const Url& known) {
    return !known.scheme.empty() && url.scheme == known.scheme && url.host() == known.host();
}

bool isCallback(const Url& url, const Url& callback) {
    const auto pathOf = [](const Url& any) { return any.path.empty() ? "/" : any.path; };
    return sameSite(url, callback) && pathOf(url) == pathOf(callback);
}

bool isAuthorisationPage(const Url& url) {
    const Url pages = parseUrl(apiAddress("/oauth/"));
    return sameSite(url, pages) && (url.path + "/").starts_with(pages.path);
}

/// One login. Whatever it waits for keeps it alive.
class LoginFlow : public std::enable_shared_from_this<LoginFlow> {
public:
    LoginFlow(const QVTwitterConfig& config, TwitterV1::LoginCallbacks callbacks)
        : consumer_{config.key, config.secret},
          webURL_(config.webURL),
          callbacks_(std::move(callbacks)) {}

    void start() {
        if (consumer_.token.empty() || consumer_.secret.empty()) return fail("Missing API keys");
        require<BusyIndicator>().setActivityIndicator(true);
        oauth::getRequestToken(apiAddress("/oauth/request_token"), consumer_, webURL_,
                               std::bind_front(&LoginFlow::onRequestToken, shared_from_this()));
    }

private:
    void onRequestToken(const HttpResponse& response) {
        require<BusyIndicator>().setActivityIndicator(false);
        if (!response.ok()) return fail(networkError("Request", response));
        const auto token = credentialsIn(parseReply(response.text));
        if (!token) {
            return fail("Missing request token in oAuth request. Got: " + shown(response.text));
        }

        requestToken_ = *token;
        require<WebViews>().showWebPopup(
            {.view = {.frame = require<QVScreenDimensions>().visible(),
                      .onUrlRequest = std::bind_front(&LoginFlow::onUrl, shared_from_this())},
             .url = apiAddress("/oauth/authenticate?oauth_token=" + urlEscape(token->token))});
    }

    /// Whether the popup stays open.
    bool onUrl(const UrlRequest& request) {
        const Url url = parseUrl(request.url);
        const bool cameBack = isCallback(url, parseUrl(webURL_));
        if (!cameBack && isAuthorisationPage(url)) return true;

        const auto self = shared_from_this();  // The popup holds the last reference.
        require<WebViews>().cancelWebPopup();
        auto query = parseReply(url.query.value_or(""));
        if (!cameBack || !query.contains("oauth_token")) {
            callIfSet(callbacks_.onCancel);
        } else if (query["oauth_token"] != requestToken_.token) {
            fail("The authorised token is not the requested one.");
        } else {
            oauth::getAccessToken(apiAddress("/oauth/access_token"), consumer_, requestToken_,
                                  query["oauth_verifier"],
                                  std::bind_front(&LoginFlow::onAccessToken, self));
        }
        return false;
    }

    void onAccessToken(const HttpResponse& response) const {
        if (!response.ok()) return fail(networkError("Access", response));
        const auto table = parseReply(response.text);
        if (credentialsIn(table)) return callIfSet(callbacks_.onSuccess, table);
        fail("Request -> Access Token conversion response in unexpect format: " +
             shown(response.text));
    }

    void fail(const std::string& message) const { callIfSet(callbacks_.onError, message); }

    oauth::Credentials consumer_;
    std::string webURL_;
    TwitterV1::LoginCallbacks callbacks_;
    oauth::Credentials requestToken_;
};

}  // namespace

void TwitterV1::login(const QVTwitterConfig& config, LoginCallbacks callbacks) {
    std::make_shared<LoginFlow>(config, std::move(callbacks))->start();
}

void TwitterV1::send_request(const RestCall& call) {
    const auto onResponse = [callback = call.callback](const HttpResponse& response) {
        const auto reply = parseJson(response.text);
        callIfSet(callback, reply ? Reply{.reply = *reply, .accepted = response.ok()}
                                  : Reply{.failed = true, .rawText = response.text});
    };
    oauth::makeRequest(call.method, apiAddress("/1.1/" + call.path), call.values, call.consumer,
                       call.accessToken, onResponse);
}

}  // namespace qv::old
