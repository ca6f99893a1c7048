#include "qvlibrary/analytics/backends/QVFirebaseAnalytics.hpp"

#include "engine/base/Console.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/core/util/QVString.hpp"

namespace qv {
namespace {

using Service = FirebaseAnalyticsPlugin;

constexpr std::size_t kMaxNameLength = 32;
constexpr std::size_t kMaxKeyLength = 24;
constexpr std::size_t kMaxValueLength = 36;

/// Each works on the result of the one before.
constexpr std::pair<std::string_view, std::string_view> kKeyPrefixes[] = {
    {"qv_", "q"}, {"qad_", "qad"}, {"current_", "c_"}, {"delta_", "d_"}};

std::string withoutMiddle(const std::string& text, std::size_t length, std::string_view complaint) {
    if (text.size() <= length) return text;
    printLine("QVFirebaseAnalytics : WARNING : {} (> {} characters), removing middle of string",
              complaint, length);
    return QVString::extremes(text, length);
}

std::string shortKey(const std::string& event, std::string key) {
    for (const auto& [prefix, shorter] : kKeyPrefixes) {
        if (key.starts_with(prefix)) key.replace(0, prefix.size(), shorter);
    }
    return withoutMiddle(key, kMaxKeyLength,
                         fmt::format("Event {}, key name {} is too long", event, key));
}

Json shortValue(const std::string& event, const std::string& key, const Json& value) {
    const auto text = asText(value);
    if (!text || text->size() <= kMaxValueLength) return value;
    if (key == "product_id") return text->substr(text->size() - kMaxValueLength);
    return withoutMiddle(*text, kMaxValueLength,
                         fmt::format("Event {}, key {} has too long value {}", event, key, *text));
}

}  // namespace

QVFirebaseAnalytics::QVFirebaseAnalytics() {
    if (!buildSettings().usesFeature("firebase")) return;
    plugin_ = QVNativePluginLoader::loadPlugin<Service>({Service::kName});
    plugin_->call("init", &Service::init);
    registration_ = analytics().addModule(*this);
    if (configQV().debug) setUserId("test-user");
}

void QVFirebaseAnalytics::track(const std::string& eventName, const Json& parameters) {
    if (!plugin_) return;
    const auto event = withoutMiddle(eventName, kMaxNameLength,
                                     fmt::format("Event name {} is too long", eventName));
    Json values = parameters.is_null() ? Json() : Json::object();
    for (const auto& [longKey, value] : asRecord(parameters).items()) {
        if (value.is_null()) continue;
        const auto key = shortKey(event, longKey);
        values[key] = shortValue(event, key, value);
    }
    plugin_->call("logEvent", &Service::logEvent, event, values);
}

void QVFirebaseAnalytics::setUserProperty(const std::string& key, const Json& value) const {
    ensure(value.is_string() || value.is_number() || value.is_null(),
           "Trying to push an invalid value type to Firebase");
    if (plugin_) plugin_->call("setUserProperty", &Service::setUserProperty, key, value);
}

void QVFirebaseAnalytics::setUserId(const std::string& userId) const {
    if (plugin_) plugin_->call("setUserId", &Service::setUserId, userId);
}

}  // namespace qv
