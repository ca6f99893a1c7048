#include "qvlibrary/analytics/engagement/QVOmniata.hpp"

#include "engine/base/NamedEvents.hpp"
#include "engine/native/NotificationEvent.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/analytics/QVAnalyticsConfig.hpp"
#include "qvlibrary/analytics/Values.hpp"
#include "qvlibrary/analytics/engagement/DummyOmniata.hpp"
#include "qvlibrary/analytics/tags/QVTagsManagerConfig.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/native/QVNativeInfo.hpp"
#include "qvlibrary/core/tables/QVTable.hpp"
#include "qvlibrary/persistence/QVAsyncData.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "qvlibrary/persistence/QVVersion.hpp"
#include "qvlibrary/persistence/tables/SavedValues.hpp"

namespace qv {
namespace {

namespace selector = QVConfigSelectorByStore;
using Service = OmniataPlugin;

constexpr const char* kFetchedTable = "QVOmniataChannelSavedData.json";
constexpr const char* kAppliedTable = "QVOmniataChannelAppliedData.json";
constexpr const char* kAliasTable = "QVOmniataAliasEvent.json";

const QVAsyncData::DataSignal kSocialUserInfo{"kFacebookService", "userInfo"};

bool debugsOnSimulator() {
    return configQV().debug && platform().simulator;
}

NativePlugin<Service> loadService() {
    auto plugin = QVNativePluginLoader::loadPlugin<Service>({Service::kName});
    if (plugin.isSubstitute() && debugsOnSimulator() && configQV().omniataOnSimulator) {
        return {{Service::kName}, std::make_shared<DummyOmniata>()};
    }
    return plugin;
}

/// The service knows no booleans.
std::string encode(const Json& parameters) {
    Json flat = flatParameters(parameters);
    for (auto& value : flat) {
        if (const auto flag = asBool(value)) value = *flag ? 1 : 0;
    }
    return toJsonText(flat);
}

/// Null when the table is missing or is no record; one that is there and is no record is damaged.
Json readRecord(const std::string& name) {
    const Json saved = require<QVTableToDisk>().read(name).value_or(nullptr);
    SavedValues("QVOmniata", saved, name).keepAsideIfDamaged();
    return saved.is_object() ? saved : Json();
}

/// The ids by which the service may know this device; nothing until the device gives them all.
std::optional<Json> deviceAliases() {
    const auto& info = require<QVNativeInfo>();
    std::map<std::string, std::optional<std::string>> ids;
    if (platform().ios) {
        ids["om_idfa"] = info.getAdvertisingId();
    } else if (platform().android) {
        ids["om_android_id"] = info.getDeviceId();
        if (selector::getCurrentStore() == Store::google) {
            ids["om_google_aid"] = info.getAdvertisingId();
        }
    } else {
        return std::nullopt;
    }
    Json aliases;
    for (const auto& [key, id] : ids) {
        if (!id) return std::nullopt;
        aliases[key] = *id;
    }
    return aliases;
}

Json userParametersOf(const Json& userInfo) {
    const auto plain = [](const Json& value) { return value.is_structured() ? Json() : value; };
    const Json& ages = field(userInfo, "age_range");
    return {{"gender", plain(field(userInfo, "gender"))},
            {"age_min", plain(field(ages, "min"))},
            {"age_max", plain(field(ages, "max"))},
            {"fb_id", plain(field(userInfo, "id"))}};
}

}  // namespace

QVOmniata::QVOmniata() : plugin_(loadService()) {
    plugin_.call("setChannelCallback", &Service::setChannelCallback,
                 lifetime_.guard([this](const std::optional<std::string>& content) {
                     receiveChannel(content);
                 }));
    available_ = start();
    if (available_) listen();
    registration_ = analytics().addModule(*this);
}

bool QVOmniata::start() {
    const auto& config = require<QVAnalyticsConfig>();
    if (!config.omniataApiKey) return false;

    const bool debug = configQV().debug;
    auto key = selector::indexTable(debug ? config.omniataApiKey->development
                                          : config.omniataApiKey->production);
    if (!key && debugsOnSimulator()) key = "SIMULATOR";
    if (!key) {
        QVErrorAnalytics::sendErrorMessage(
            fmt::format("Omniata: Missing ApiKey for environment '{}' in store '{}'.",
                        debug ? "development" : "production", currentStoreName()));
        return false;
    }

    const auto userId = platform().simulator ? "SIMULATOR" : require<QVNativeInfo>().getDeviceId();
    if (!userId) return false;

    // The substitute would print the key.
    plugin_.call("init", &Service::init, plugin_.isSubstitute() ? "..." : *key, *userId,
                 config.omniataOrganisation);
    return true;
}

void QVOmniata::listen() {
    listeners_ += require<NamedEvents>().listen(kNotificationEvent, [this](const Json& event) {
        if (const auto token = pushTokenOf(event)) enablePushNotifications(*token);
        return Json();
    });
    listeners_ +=
        sharedBus().listen(kSocialUserInfo, [this](const Json& userInfo, const std::string&) {
            if (userInfo.is_object()) track("om_user", userParametersOf(userInfo));
        });
}

void QVOmniata::track(const std::string& eventName, const Json& parameters) {
    if (available_) plugin_.call("track", &Service::track, eventName, encode(parameters));
}

void QVOmniata::logPurchase(const std::string& productId, double price,
                            const std::string& currencyCode, const Json&) {
    if (!available_) return;
    Json parameters = {{"product_id", productId}};
    if (const auto id = getLastIAPRequestId ? getLastIAPRequestId() : std::nullopt) {
        parameters["qv_iap_id"] = *id;
    }
    plugin_.call("trackRevenue", &Service::trackRevenue, price, currencyCode, encode(parameters));
}

void QVOmniata::trackLoad(const Json& userParameters) {
    if (!available_) return;
    const auto& version = require<QVVersion>();
    Json parameters = {{"om_bundle_version", buildSettings().version},
                       {"is_first_app_run", version.isFirstSession()}};
    if (const auto time = version.getInstallTime()) parameters["om_install_timestamp"] = *time;
    if (const auto date = version.getInstallLocalDateTime()) {
        parameters["om_install_local_datetime"] = *date;
    }
    table::merge(parameters, flatParameters(userParameters));
    plugin_.call("trackLoad", &Service::trackLoad, encode(parameters));
    trackAlias();
}

void QVOmniata::trackAlias() {
    const Json saved = readRecord(kAliasTable);
    SavedValues values("QVOmniata", saved, kAliasTable);
    const bool sent = values.orDefault(field(saved, "sent"), asBool, false);
    values.keepAsideIfDamaged();
    if (sent) return;
    const auto aliases = deviceAliases();
    if (!aliases) return;
    track("om_alias", *aliases);
    require<QVTableToDisk>().write({{"sent", true}}, kAliasTable);
}

void QVOmniata::enablePushNotifications(const std::string& token) {
    if (!available_) return;
    if (platform().ios) {
        track("om_apns_enable", {{"om_device_token", token}});
    } else {
        plugin_.call("enablePushNotifications", &Service::enablePushNotifications, token);
    }
}

void QVOmniata::initGTM() {
    if (!available_) return;
    current_ = readRecord(kAppliedTable);
    fetched_ = readRecord(kFetchedTable);
    if (current_.is_null()) current_ = fetched_;

    const auto& config = require<QVTagsManagerConfig>();
    const bool useDebugChannel = configQV().debug && config.debugOmniataChannelId;
    channelId_ = selector::indexTable(useDebugChannel ? *config.debugOmniataChannelId
                                                      : config.omniataChannelId);
}

std::optional<std::string> QVOmniata::getString(const std::string& key) {
    return asText(field(current_, key));
}

std::optional<double> QVOmniata::getNumber(const std::string& key) {
    return asNumber(field(current_, key));
}

std::optional<bool> QVOmniata::getBoolean(const std::string& key) {
    return asBool(field(current_, key));
}

Ref<const Json> QVOmniata::getTable(const std::string& key) {
    const Json& value = field(current_, key);
    return value.is_structured() ? std::make_shared<const Json>(value) : nullptr;
}

void QVOmniata::fetch(FetchCallback callback) {
    if (!channelId_) {
        callIfSet(callback, false);
    } else if (plugin_.isSubstitute()) {
        answerLater(std::move(callback), false);
    } else {
        fetchCallback_ = std::move(callback);
        plugin_.call("channel", &Service::channel, *channelId_);
    }
}

void QVOmniata::receiveChannel(const std::optional<std::string>& content) {
    const auto layers = decodeTable(content);
    const bool usable = layers && layers->is_array();
    if (usable) {
        // The earliest record wins, so it is laid on last.
        fetched_ = Json::object();
        for (auto layer = layers->rbegin(); layer != layers->rend(); ++layer) {
            table::merge(fetched_, asRecord(*layer));
        }
        require<QVTableToDisk>().write(fetched_, kFetchedTable);
    }
    callIfSet(fetchCallback_, usable);
}

std::optional<ApplyResult> QVOmniata::apply() {
    if (fetched_.is_null()) return std::nullopt;
    ApplyResult result{.hadData = hasLoadedData(), .hasDeltaness = true};
    if (result.hadData) result.valuesChanged = !table::equals(fetched_, current_);
    current_ = fetched_;
    require<QVTableToDisk>().write(current_, kAppliedTable);
    return result;
}

}  // namespace qv
