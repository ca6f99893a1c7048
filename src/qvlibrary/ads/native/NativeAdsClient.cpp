/*
 * Fetches native ads from the service and hands them over once their icons are on disk. start()
 * completes a copy of the query with device facts, sends it, and passes the answer to a chain of
 * icon downloads that ends by calling the listener. A failed request or unreadable answer goes
 * down the same path as an empty list, so the listener hears in those cases too. Addresses given
 * as bare paths are resolved against the configured host when they are used.
 */
#include "qvlibrary/ads/native/NativeAdsClient.hpp"

#include <algorithm>

#include "engine/base/AppSettings.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/native/DeviceControls.hpp"
#include "engine/net/Encoding.hpp"
#include "engine/net/Http.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/native/QVNativeInfo.hpp"

namespace qv {
namespace {

constexpr const char* kPromotionsPath = "/api/partner/v2/promotions/native";

/// The service may give its own addresses by their path alone.
std::string onService(const std::string& address) {
    // A path such as "/icons/a.png" gets the host put in front, so the setting should not end in a
    // slash. Other text, including an empty address, is returned as it is.
    return address.starts_with('/') ? require<AppSettings>().text("hosts.nativeAds") + address
                                    : address;
}

// Missing texts become empty strings rather than rejecting the ad. The rating may come as a number
// or as text holding one. The file name depends on the icon's address alone, so ads with the same
// icon share a file.
NativeAdOffer readOffer(const Json& ad, const std::string& iconUrl) {
    const Json& rating = field(ad, "store_rating");
    NativeAdOffer offer{
        .data = {asText(field(ad, "title")).value_or(""),
                 asText(field(ad, "description")).value_or(""),
                 rating.is_string() ? parseNumber(*asText(rating)) : asNumber(rating)},
        // The name is ours, so that no answer can choose which file is written.
        .iconFile = "nativeAd-" + toHex(sha1(iconUrl)) + ".png",
        .clickUrl = asText(field(ad, "click_url")).value_or("")};
    for (const Json& beacon : asList(field(ad, "beacons"))) {
        const auto url = asText(field(beacon, "url"));
        if (url && asText(field(beacon, "type")) == "impression") {
            offer.impressionBeacons.push_back(*url);
        }
    }
    return offer;
}

/// The ads of one answer while their icons are downloaded, one after the other.
struct IconDownloads {
    Json ads;
    NativeAdsRequest::Listener listener;
    std::vector<NativeAdOffer> offers;
};

// Handles one ad and calls itself from the response, with the shared downloads kept alive by the
// pending callback. An ad whose icon fails is left out: of three ads with the second failing, the
// listener gets the first and third, in order. With no ads it is called straight away.
void downloadIcons(const Ref<IconDownloads>& downloads, std::size_t index) {
    if (index == downloads->ads.size()) return downloads->listener(downloads->offers);
    const Json& ad = downloads->ads[index];
    const std::string iconUrl = onService(asText(field(ad, "icon_url")).value_or(""));
    const NativeAdOffer offer = readOffer(ad, iconUrl);
    require<Http>().send(
        {.url = iconUrl, .saveTo = HttpRequest::File{offer.iconFile, Directory::caches}},
        [downloads, index, offer](const HttpResponse& response) {
            if (response.ok()) downloads->offers.push_back(offer);
            downloadIcons(downloads, index + 1);
        });
}

}  // namespace

void NativeAdOffer::open() const {
    if (!clickUrl.empty()) require<DeviceControls>().openUrl(onService(clickUrl));
}

void NativeAdOffer::confirmImpression() const {
    // Nothing records that the beacons were sent, so a second call reports the impression again.
    for (const std::string& beacon : impressionBeacons) {
        require<Http>().send({.url = onService(beacon)});
    }
}

void NativeAdsRequest::addParameter(const std::string& key, std::string value) {
    const auto found = std::ranges::find(query_, key, &QueryFields::value_type::first);
    if (found == query_.end()) {
        query_.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

bool NativeAdsRequest::has(std::string_view key) const {
    return std::ranges::count(query_, key, &QueryFields::value_type::first) > 0;
}

NativeAdsRequest NativeAdsRequest::withDeviceFacts() const {
    const auto& device = require<DeviceInfo>();
    // Working on a copy leaves the caller's request unchanged, so it can be started again. Device
    // facts replace the caller's values for the same keys, except bundle_id, where the caller's
    // value wins.
    NativeAdsRequest request = *this;
    request.addParameter("os", platform().ios ? "ios" : platform().name);
    request.addParameter("os_version", device.platformVersion);
    request.addParameter("locale", device.language);
    request.addParameter("device_model", device.model);
    if (const auto id =
            platform().ios ? require<QVNativeInfo>().getAdvertisingId() : std::nullopt) {
        request.addParameter("apple_idfa", *id);
    }
    if (platform().android && !has("bundle_id")) {
        request.addParameter("bundle_id", configQV().androidBundle);
    }
    // The caller may have supplied either identifier. The flag is added when neither is present,
    // for instance on Android without android_advertiser_id.
    if (!request.has("apple_idfa") && !has("android_advertiser_id")) {
        request.addParameter("no_user_id", "1");
    }
    return request;
}

void NativeAdsRequest::start(Listener listener) const {
    const QueryFields query = withDeviceFacts().query_;
    QueryFields shown = query;
    // The token is still sent in url; it is removed just from the copy that goes into shownUrl.
    std::erase_if(shown, [](const auto& entry) { return entry.first == "app_token"; });

    const std::string address = onService(kPromotionsPath) + "?";
    require<Http>().send(
        {.url = address + buildQuery(query), .shownUrl = address + buildQuery(shown)},
        [listener = std::move(listener)](const HttpResponse& response) {
            const Json answer = response.ok() ? parseJson(response.text).value_or(Json()) : Json();
            const auto downloads = std::make_shared<IconDownloads>();
            downloads->ads = asList(field(answer, "ads"));
            downloads->listener = listener;
            downloadIcons(downloads, 0);
        });
}

}  // namespace qv
