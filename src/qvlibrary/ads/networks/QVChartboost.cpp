/*
 * Adds a more-games page and back-key handling to the common plug-in network. Whatever covers the
 * screen passes through willCoverScreen, which sends back-key presses to the plug-in, and
 * endMoreGames undoes this for the page.
 */
#include "qvlibrary/ads/networks/QVChartboost.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"

namespace qv {

bool QVChartboost::start(const Json& networkParams) {
    const AdPluginIds ids{.appId = asText(field(networkParams, "appId")),
                          .appSignature = asText(field(networkParams, "appSignature"))};
    ensure(ids.appId && ids.appSignature, "QVChartboost - missing app info");
    if (!isAvailable()) return false;

    plugin().init(ids);
    postVideoSignals();
    serveInterstitials(Locations::perScreen);
    serveVideos();
    return true;
}

void QVChartboost::registerCallbacks(const TypeCallbacks& typeCallbacks) {
    // The base class handles the other ad types and ignores the more-games callbacks, which are
    // taken here.
    PluginNetwork::registerCallbacks(typeCallbacks);
    const auto* page = std::get_if<MoreGamesCallbacks>(&typeCallbacks);
    if (!page) return;
    plugin().registerMoreGamesClosedCallback(
        guard([this, close = page->close] { endMoreGames(close); }));
    plugin().registerMoreGamesFailCallback(guard([this, failure = page->fail] {
        // Only a failure between showMoreGames and the page's end is passed on.
        if (reportMoreGamesFailed_) endMoreGames(failure);
    }));
}

void QVChartboost::willCoverScreen() {
    // One listener is enough, so a second cover adds none.
    if (!backKey_)
        backKey_ = backKey().insertBackKeyListener([this] { plugin().backKeyPressed(); });
}

void QVChartboost::enableMoreGamesCache() {
    if (isAvailable()) plugin().enableMoreGamesCache();
}

void QVChartboost::showMoreGames() {
    if (!isAvailable()) return;
    willCoverScreen();
    // Set before the call, so that a failure reported during it still counts.
    reportMoreGamesFailed_ = true;
    plugin().showMoreGames();
}

void QVChartboost::endMoreGames(const Action& report) {
    didUncoverScreen();
    reportMoreGamesFailed_ = false;
    callIfSet(report);
}

}  // namespace qv
