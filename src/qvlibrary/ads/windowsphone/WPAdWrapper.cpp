/*
 * Carries the calls of an ad plug-in to the Windows phone host, and the host's events back as
 * reports. The listeners are connected in the constructor, before any call can go out, and both
 * directions put the group in front of the event's name. An incoming event is reduced to its
 * "success" flag.
 */
#include "qvlibrary/ads/windowsphone/WPAdWrapper.hpp"

#include "qvlibrary/services/windowsphone/WP8Bridge.hpp"

namespace qv {

WPAdWrapper::WPAdWrapper(std::string group, const std::string& closedEvent)
    : group_(std::move(group)) {
    // The reports are looked up when the event arrives, so those set after construction are heard
    // too.
    listen("bannerLoadedEvent", [this](bool loaded) { callIfSet(reports().bannerLoaded, loaded); });
    listen("bannerClicked", [this](bool) { callIfSet(reports().bannerClicked); });
    listen("willBlockUiEvent", [this](bool) { callIfSet(reports().blockInterface); });
    // The event brings no location, so the report gets a default one.
    listen("interstitialLoadedEvent",
           [this](bool loaded) { callIfSet(reports().interstitialLoaded, loaded, AdLocation()); });
    listen("interstitialClicked", [this](bool) { callIfSet(reports().interstitialClicked); });
    listen(closedEvent, [this](bool) { callIfSet(reports().interstitialClosed); });
    listen("didClickEvent", [this](bool) { callIfSet(didClick_); });
}

void WPAdWrapper::init(const AdPluginIds& ids) {
    Json fields = Json::object();
    // An id that is not set is left out of the record and not sent as null.
    if (ids.appId) fields["appId"] = *ids.appId;
    if (ids.bannerId) fields["bannerId"] = *ids.bannerId;
    if (ids.interstitialId) fields["interstitialId"] = *ids.interstitialId;
    call("callInit", fields);
}

void WPAdWrapper::setAutorefresh(bool enabled) {
    call("callSetAutorefresh", {{"enabled", enabled}});
}

void WPAdWrapper::showBanner(const BannerRequest& request) {
    Json fields = {{"x", request.corner.x}, {"y", request.corner.y}};
    // Whatever its name says, the host takes this field as the name of a size.
    if (request.sizeName) fields["onPhone"] = *request.sizeName;
    call("callShowBanner", fields);
}

void WPAdWrapper::hideBanner() {
    call("callHideBanner", Json::object());
}

// The location is not passed on, so all locations share the host's one interstitial.
void WPAdWrapper::cacheInterstitial(const AdLocation&) {
    call("callCacheInterstitial", Json::object());
}

bool WPAdWrapper::hasInterstitialReady(const AdLocation&) {
    // An answer that is missing or no boolean counts as not ready.
    return asBool(call("callHasInterstitialReady", Json::object())).value_or(false);
}

void WPAdWrapper::showInterstitial(const AdLocation&) {
    call("callShowInterstitial", Json::object());
}

void WPAdWrapper::interstitialEnabled(bool enabled) {
    call("callSetInterstitialEnabled", {{"enabled", enabled}});
}

Json WPAdWrapper::call(const std::string& operation, const Json& fields) const {
    return WP8Bridge::call(group_ + "-" + operation, fields);
}

void WPAdWrapper::listen(const std::string& event, std::function<void(bool)> listener) {
    // For the group "WPAdx-1", "bannerClicked" becomes "WPAdx-1-bannerClicked". The connections
    // are kept in the wrapper because the listeners capture it.
    listeners_ += WP8Bridge::listen(group_ + "-" + event,
                                    [listener = std::move(listener)](const Json& fields) {
                                        // An event without the flag reads as false, which the
                                        // click and close listeners ignore.
                                        listener(asBool(field(fields, "success")).value_or(false));
                                        return Json();
                                    });
}

}  // namespace qv
