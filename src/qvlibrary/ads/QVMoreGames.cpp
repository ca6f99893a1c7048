/*
 * Opens the more-games content and tells the shared bus when it opens and when the library's own
 * page closes. A call is counted in analytics first, then goes one of three ways: to the Windows
 * phone host, to an ad network's page, or to a webview on the given or configured address. Links
 * in that webview pass through webListener, which hands store links to the device and closes the
 * page.
 */
#include "qvlibrary/ads/QVMoreGames.hpp"

#include "engine/base/Console.hpp"
#include "engine/base/NamedEvents.hpp"
#include "engine/native/DeviceControls.hpp"
#include "qvlibrary/ads/QVAds.hpp"
#include "qvlibrary/ads/StoreLinks.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/contents/webview/QVContentWebview.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"

namespace qv {
namespace {

/// Whether the page may load the link.
bool webListener(QVContentWebview& page, const UrlRequest& request) {
    if (request.errorCode) return false;
    const auto storeLink = toStoreLink(request.url);
    if (!storeLink && !request.url.starts_with("engine:close")) return true;

    // The timer puts the close off until this listener has returned, so the page is not finished
    // while it still waits for the answer about its link.
    page.startTimer(1ms, [&page] { page.finish(); });
    if (storeLink) require<DeviceControls>().openUrl(*storeLink);
    return false;
}

}  // namespace

QVMoreGames::QVMoreGames() {
    if (const auto* config = findModule<QVMoreGamesConfig>()) {
        config_ = *config;
    } else {
        printText("WARNING : QVMoreGamesConfig not found");
    }
}

Json QVMoreGames::open(const std::optional<std::string>& address) {
    analytics().sendEventHit("QV-General", "Opened More Games");
    analytics().logEvent("qv_opened_more_games");
    // This way returns before the opened notification is sent.
    if (platform().winphone)
        return require<NamedEvents>().dispatch("WP8-WPMoreGames", Json::object());

    sharedBus().notify(kMoreGamesOpenedNotification);
    if (ads().hasMoreGamesNetwork()) {
        ads().showMoreGames();
    } else {
        openPage(address.value_or(config_.url));
    }
    return nullptr;
}

void QVMoreGames::openPage(std::string address) {
    // The copy keeps the old page alive while it finishes, since its close callback resets page_.
    // This comes before the new page is stored because that callback clears whatever page_ holds
    // at the time.
    if (const auto open = page_) open->finish();
    // Joined with an ampersand, so the address is expected to carry a query already.
    if (storeFlags().amazon) address += "&store=amz";

    const auto onClose = [this](QVContentWebview&) {
        removeAndReset(page_);
        sharedBus().notify(kMoreGamesClosedNotification);
    };
    page_ = make<QVContentWebview>(QVContentWebview::Config{.link = std::move(address),
                                                            .title = "More Games",
                                                            .urlRequestListener = webListener,
                                                            .onClose = lifetime_.guard(onClose)});
    page_->gameObject_start();
}

}  // namespace qv
