/*
 * Fetches one native ad at a time over NativeAdsClient and shows its icon. init stores the
 * parameters that the later calls read. prepareNative builds a request from them, and wraps the
 * first offer of the reply in a PubNativeObject, or answers null. createNative then turns that
 * object into a PubNativeView of the size set for the screen. Both steps read the size from the
 * same settings, so a screen without one never gets an ad.
 */
#include "qvlibrary/ads/native/QVPubNative.hpp"

#include <cmath>

#include "engine/display/Image.hpp"
#include "qvlibrary/ads/native/NativeAdsClient.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/native/QVNativeInfo.hpp"

namespace qv {
namespace {

struct PubNativeObject : AdObject {
    PubNativeObject(std::string forScreen, NativeAdOffer offer)
        : AdObject(std::move(forScreen)), ad(std::move(offer)) {}

    NativeAdOffer ad;
};

class PubNativeView : public NativeAdView {
public:
    PubNativeView(NativeAdOffer ad, Size iconSize) : ad_(std::move(ad)) {
        // Reads the member, because the parameter has been moved from by now.
        image_ = add<Image>(ad_.iconFile, iconSize, Directory::caches);
        setAnchorChildren(true);
        // Building the view is what confirms the impression; an ad that is loaded but never turned
        // into a view confirms none.
        ad_.confirmImpression();
    }

    NativeAdInfo getInfo() const override { return ad_.data; }
    void open() const override { ad_.open(); }
    Ref<DisplayObject> image() const override { return image_; }

private:
    NativeAdOffer ad_;
    Ref<Image> image_;
};

NativeAdsRequest baseRequest(const Json& config) {
    NativeAdsRequest request;
    request.addParameter("app_token", asText(field(config, "app_token")).value_or(""));
    request.addParameter("bundle_id", buildSettings().bundleId);
    request.addParameter("ad_count", "1");
    if (!platform().android) return request;
    // The identifier is optional even on Android, and the request then goes out without it.
    if (const auto id = require<QVNativeInfo>().getAdvertisingId()) {
        request.addParameter("android_advertiser_id", *id);
    }
    return request;
}

}  // namespace

bool QVPubNative::init(const Json& networkParams, const TypeCallbacks&) {
    if (inited_) return true;
    config_ = networkParams;
    // The flag is set only after this check, so a call that the check ends does not count as the
    // first one.
    ensure(asText(field(config_, "app_token")), "PubNative: app_token missing");
    inited_ = true;
    return true;
}

const Json& QVPubNative::settingsOf(const std::string& screen) const {
    return field(field(config_, "screens"), screen);
}

std::optional<Size> QVPubNative::iconSizeOf(const std::string& screen) const {
    const Json& size = field(settingsOf(screen), "icon_size");
    const auto width = asNumber(field(size, "width"));
    const auto height = asNumber(field(size, "height"));
    // Both numbers must be there: a width of 80 without a height gives nothing.
    return width && height ? std::optional(Size{*width, *height}) : std::nullopt;
}

void QVPubNative::prepareNative(const std::string& screen, AdAnswer answer) {
    const auto size = iconSizeOf(screen);
    if (!size) {
        // Even this failure is answered through a timer, not within the call.
        timers_.startTimer(0ms, [answer = std::move(answer)] { answer(nullptr); });
        return;
    }
    NativeAdsRequest request = baseRequest(config_);
    const Json& parameters = asRecord(field(settingsOf(screen), "parameters"));
    for (const auto& [key, value] : parameters.items()) {
        // Text goes in as it is, without JSON quotes; any other value goes in as its JSON text.
        request.addParameter(key, asText(value).value_or(toJsonText(value)));
    }
    if (!parameters.contains("banner_size")) request.addParameter("banner_size", "1200x627");
    // Asks for twice the view's size, cut to whole pixels. A width of 75.3 gives 150.6 and so 150,
    // where the format alone would round to 151.
    request.addParameter("icon_size", fmt::format("{:.0f}x{:.0f}", std::trunc(2 * size->width),
                                                  std::trunc(2 * size->height)));
    request.start(lifetime_.guard(
        [screen, answer = std::move(answer)](const std::vector<NativeAdOffer>& ads) {
            answer(ads.empty() ? nullptr : std::make_shared<PubNativeObject>(screen, ads.front()));
        }));
}

Ref<NativeAdView> QVPubNative::createNative(const Ref<AdObject>& ad, const std::string& screen,
                                            const Json&) {
    const auto* own = ownAd<PubNativeObject>(ad, "QVPubNative", "createNative");
    if (!own) return nullptr;
    // The view gets its own copy of the offer. The size is there, since prepareNative makes no ad
    // without it.
    return make<PubNativeView>(own->ad, iconSizeOf(screen).value());
}

}  // namespace qv
