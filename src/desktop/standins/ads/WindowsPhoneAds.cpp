#include "desktop/standins/ads/AdPluginStandIn.hpp"
#include "desktop/standins/ads/AdStandIns.hpp"
#include "desktop/standins/ads/Placeholders.hpp"
#include "qvlibrary/ads/html/HtmlAdView.hpp"

namespace desktop {
namespace {

void serveAdCalls(WindowsPhoneHost& host, const std::string& group, AdPluginStandIn& ads) {
    host.on(group + "-callInit", [&ads](const Json& event) {
        ads.init({.appId = asText(field(event, "appId")),
                  .bannerId = asText(field(event, "bannerId")),
                  .interstitialId = asText(field(event, "interstitialId"))});
    });
    host.on(group + "-callSetAutorefresh", [&ads](const Json& event) {
        // An event without a usable flag turns autorefresh off.
        ads.setAutorefresh(asBool(field(event, "enabled")).value_or(false));
    });
    host.on(group + "-callShowBanner", [&ads](const Json& event) {
        // A coordinate that is missing counts as 0, so an event with only x = 20 asks for the
        // corner 20, 0.
        ads.showBanner({.corner = {asNumber(field(event, "x")).value_or(0),
                                   asNumber(field(event, "y")).value_or(0)},
                        .sizeName = asText(field(event, "onPhone"))});
    });
    host.on(group + "-callHideBanner", [&ads](const Json&) { ads.hideBanner(); });
    host.on(group + "-callCacheInterstitial", [&ads](const Json&) { ads.cacheInterstitial({}); });
    // Registered with answer instead of on, because the caller gets a value back.
    host.answer(group + "-callHasInterstitialReady",
                [&ads](const Json&) { return Json(ads.hasInterstitialReady({})); });
    host.on(group + "-callShowInterstitial", [&ads](const Json&) { ads.showInterstitial({}); });
    host.on(group + "-callSetInterstitialEnabled", [group](const Json& event) {
        require<Journal>().note(group, "setInterstitialEnabled", event);
    });
}

/// Puts a stand-in behind the events whose names begin with the group's.
void serveAdNetwork(WindowsPhoneHost& host, const std::string& group, const char* closedEvent) {
    AdPluginStandIn& ads = *require<AdStandIns>().named(group);
    serveAdCalls(host, group, ads);

    // Joins the full name at once, so "WP8Vmax" and "bannerClicked" give "WP8Vmax-bannerClicked",
    // and the returned action owns that string. The reference to the group is therefore used only
    // while serveAdNetwork runs.
    const auto sending = [&group](const char* event) -> Action {
        return [name = group + "-" + event] { WindowsPhoneHost::send(name, Json::object()); };
    };
    // The two loaded callbacks carry a result, so they can't use sending, whose events have an
    // empty body.
    ads.registerBannerLoadedCallback([group](bool loaded) {
        WindowsPhoneHost::send(group + "-bannerLoadedEvent", {{"success", loaded}});
    });
    ads.registerInterstitialLoadedCallback([group](bool loaded, const AdLocation&) {
        WindowsPhoneHost::send(group + "-interstitialLoadedEvent", {{"success", loaded}});
    });
    ads.registerBannerClickedCallback(sending("bannerClicked"));
    ads.registerBlockInterface(sending("willBlockUiEvent"));
    ads.registerInterstitialClickedCallback(sending("interstitialClicked"));
    ads.registerInterstitialClosedCallback(sending(closedEvent));
}

/// The page is looked for in the temporary directory.
void showWebAd(const Json& event) {
    require<Journal>().note("WPWebView", "show", event);
    // Only the last part of the path is passed on: "pages/news.html" becomes "news.html".
    const std::filesystem::path file = asText(field(event, "file")).value_or("");
    // The module's id is part of the event's name, so the closing of one module's page can be told
    // from another's.
    const std::string closed = "WP8-ClosedWebView-" + asText(field(event, "moduleId")).value_or("");
    make<qv::HtmlAdView>(file.filename().string(),
                         [closed](bool) { WindowsPhoneHost::send(closed, Json::object()); });
}

}  // namespace

void serveAds(WindowsPhoneHost& host) {
    serveAdNetwork(host, "WP8InMobi", "didCloseEvent");
    serveAdNetwork(host, "WP8Vmax", "didCloseEvent");
    // The instance name becomes the group, and so the prefix of its events in both directions. An
    // event without a name is ignored.
    host.on("WP8AdxFactory-new", [&host](const Json& event) {
        if (const auto name = asText(field(event, "instanceName"))) {
            serveAdNetwork(host, *name, "interstitialClosed");
        }
    });
    host.on("WPShowWebView", showWebAd);
    host.on("WP8-WPMoreGames", [](const Json&) { showPlaceholderMoreGames({}); });
}

}  // namespace desktop
