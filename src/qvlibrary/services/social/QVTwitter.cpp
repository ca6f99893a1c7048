#include "qvlibrary/services/social/QVTwitter.hpp"

#include <fmt/ranges.h>

#include "engine/base/AppSettings.hpp"
#include "engine/native/DeviceControls.hpp"
#include "engine/native/Popups.hpp"
#include "engine/net/Url.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"

namespace qv::QVTwitter {
namespace {

std::string composePage(const Tweet& tweet) {
    QueryFields query;
    if (tweet.message) query.emplace_back("text", *tweet.message);
    if (tweet.url) query.emplace_back("url", *tweet.url);
    if (!tweet.hashtags.empty()) {
        query.emplace_back("hashtags", fmt::to_string(fmt::join(tweet.hashtags, ",")));
    }
    const std::string page = require<AppSettings>().text("hosts.tweetWeb") + "/intent/tweet";
    return query.empty() ? page : page + "?" + buildQuery(query);
}

}  // namespace

void tweet(const Tweet& requestParams, std::function<void(Answer)> callback) {
    analytics().sendSocialHit("Twitter", "QV-Post Tweet");
    if (!canTraceTweet()) {
        require<DeviceControls>().openUrl(composePage(requestParams));
        return callIfSet(callback, Answer{});
    }

    const auto onEnd = [callback](bool sent) {
        callIfSet(callback, Answer{.isError = !sent, .traceable = true});
    };
    const bool shown =
        require<Popups>().showShareSheet({.service = "twitter",
                                          .message = requestParams.message.value_or(""),
                                          .url = requestParams.url.value_or(""),
                                          .hashtags = requestParams.hashtags,
                                          .onEnd = onEnd});
    if (!shown) onEnd(false);
}

bool canTraceTweet() {
    return platform().ios;
}

}  // namespace qv::QVTwitter
