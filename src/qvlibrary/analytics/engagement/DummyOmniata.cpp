#include "qvlibrary/analytics/engagement/DummyOmniata.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/Console.hpp"
#include "engine/net/Http.hpp"
#include "engine/net/Url.hpp"
#include "engine/time/Frames.hpp"
#include "qvlibrary/analytics/QVAnalyticsConfig.hpp"
#include "qvlibrary/core/util/PrintTable.hpp"

namespace qv {

void DummyOmniata::init(const std::string& apiKey, const std::string& userId,
                        const std::string& organisation) {
    account_ = Account{apiKey, userId, organisation};
}

HttpRequest DummyOmniata::requestTo(const std::string& domain, const std::string& path,
                                    const std::string& query) const {
    const auto address = [&](std::string_view apiKey) {
        return fmt::format("https://{}.{}{}?api_key={}&uid={}&{}", account_->organisation, domain,
                           path, urlEscape(apiKey), urlEscape(account_->userId), query);
    };
    return {.url = address(account_->apiKey), .shownUrl = address("")};
}

void DummyOmniata::track(const std::string& eventName, const std::string& parameters) {
    if (!account_) return;
    Json values = asRecord(parseJson(parameters).value_or(nullptr));
    values["om_event_type"] = eventName;
    values["om_delta"] = 0;
    values.erase("api_key");
    values.erase("uid");

    QueryFields fields;
    for (const auto& [key, value] : values.items()) {
        fields.emplace_back(key, asText(value).value_or(toJsonText(value)));
    }
    auto request =
        requestTo(require<QVAnalyticsConfig>().omniataEventDomain, "/event", buildQuery(fields));
    printLine("DummyOmniata: posting event to Omniata - {}", *request.shownUrl);
    require<Http>().send(std::move(request));
}

void DummyOmniata::channel(int channelId) {
    if (!account_) {
        require<Frames>().post(lifetime_.guard([this] { callIfSet(callback_, std::nullopt); }));
        return;
    }
    auto request = requestTo(require<QVAnalyticsConfig>().omniataChannelDomain, "/channel",
                             fmt::format("channel_id={}", channelId));
    printLine("DummyOmniata: GETing url {}", *request.shownUrl);
    require<Http>().send(std::move(request), lifetime_.guard([this](const HttpResponse& response) {
        receiveChannel(response);
    }));
}

void DummyOmniata::receiveChannel(const HttpResponse& response) const {
    printText("DummyOmniata: got response from channel");
    if (!response.ok() || response.text.empty()) {
        printText("DummyOmniata: ERROR");
        callIfSet(callback_, std::nullopt);
        return;
    }
    const Json body = parseJson(response.text).value_or(nullptr);
    const Json& content = field(body, "content");
    if (content.is_null()) {
        printText("DummyOmniata: NO DATA");
        callIfSet(callback_, std::nullopt);
        return;
    }
    printText("DummyOmniata: DATA");
    printTable(content);
    callIfSet(callback_, toJsonText(content));
}

}  // namespace qv
