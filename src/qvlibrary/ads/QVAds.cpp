/*
 * Passes advertising calls on to one manager per ad type, and sets those managers up from the ad
 * document. `init` picks the store's address and requests the document, `receiveDocument` parses
 * it, and `configureManagers` hands out settings and networks. The `IfNoCredits` methods ask
 * `showsAds` first and then call their plain counterparts. `showingBanner_` records whether a
 * banner has been asked for, not whether one has loaded.
 */
#include "qvlibrary/ads/QVAds.hpp"

#include "engine/base/Application.hpp"
#include "engine/base/Console.hpp"
#include "engine/net/Http.hpp"
#include "qvlibrary/ads/QVAdsConfig.hpp"
#include "qvlibrary/ads/html/FullWebAd.hpp"
#include "qvlibrary/ads/managers/QVAdsMoreGames.hpp"
#include "qvlibrary/ads/managers/QVBanner.hpp"
#include "qvlibrary/ads/managers/QVIncentivizedInterstitial.hpp"
#include "qvlibrary/ads/managers/QVInterstitial.hpp"
#include "qvlibrary/ads/native/QVNativeAd.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/economy/QVCredits.hpp"

namespace qv {
namespace {

QVBanner& banners() {
    return require<QVBanner>();
}

QVInterstitial& interstitials() {
    return require<QVInterstitial>();
}

QVIncentivizedInterstitial& videos() {
    return require<QVIncentivizedInterstitial>();
}

QVNativeAd& nativeAds() {
    return require<QVNativeAd>();
}

QVAdsMoreGames& moreGames() {
    return require<QVAdsMoreGames>();
}

bool allowsDebugNetworks() {
    // Test ads need the debug configuration. On a simulator the game's own setting can still
    // refuse them, and `QVAdsConfig` is required in that case alone.
    return configQV().debug &&
           !(platform().simulator && require<QVAdsConfig>().disableDummyOnSimulator);
}

/// A network that serves several types is started once for each, in this order.
void addNetwork(const NetworkEntry& entry, bool noAds) {
    // The no-ads credit keeps banners, interstitials and native ads from getting networks. More
    // games and rewarded videos get theirs regardless.
    if (!noAds && entry.serves(AdType::banner)) banners().addNetwork(entry);
    if (!noAds && entry.serves(AdType::interstitial)) interstitials().addNetwork(entry);
    if (entry.serves(AdType::moreGames)) moreGames().addNetwork(entry);
    if (entry.serves(AdType::incentivizedInterstitial)) videos().addNetwork(entry);
    if (!noAds && entry.serves(AdType::native)) nativeAds().addNetwork(entry);
    // These two names are no `AdType`, so they are looked up as raw text. They do no more than
    // print a line.
    if (entry.type.contains("alert")) printText("alert network");
    if (entry.type.contains("sound")) printText("sound network");
}

void configureManagers(const AdsInfo& info, const std::function<bool()>& noAds) {
    if (info.debug && allowsDebugNetworks()) {
        printText("QVAds :: Warning ::  Using Dummy Ads !!!");
        // Debug mode and the settings are passed on before the first network is added, so a
        // manager has both by the time `addNetwork` reaches it.
        banners().setDebugMode(true);
        interstitials().setDebugMode(true);
        videos().setDebugMode(true);
    }
    banners().setConfiguration(info.banner);
    interstitials().setConfiguration(info.interstitial);
    videos().setConfiguration(info.incentivizedInterstitial);
    moreGames().setConfiguration(info.moreGames);
    if (info.native) nativeAds().setConfiguration(*info.native);

    // The credit is read again for each entry.
    for (const NetworkEntry& entry : info.networks) {
        addNetwork(entry, noAds());
    }
    if (info.interstitialScreens) interstitials().addScreensInfo(*info.interstitialScreens);
    videos().setup();
    if (info.nativeScreens) nativeAds().addScreensInfo(*info.nativeScreens);
}

}  // namespace

QVAds::QVAds() {
    interstitials();
    videos();
    // Hiding also clears `showingBanner_`, and nothing here restores the banner on return, so a
    // caller has to show it again.
    suspension_ = require<Application>().on(SystemEvent::Type::suspend, [this] { hideBanner(); });
}

void QVAds::init() {
    // This runs before the address is looked up, so it also happens when no document can be
    // requested.
    Impressions::logRememberedClick();
    const auto* config = findModule<QVAdsConfig>();
    // A game without ad settings and a store without an address both end up empty here. Either way
    // an error is reported and the managers stay without configuration.
    const auto url = config ? QVConfigSelectorByStore::indexTable(config->urls) : std::nullopt;
    if (!url) {
        const auto store = QVConfigSelectorByStore::getCurrentStore();
        QVErrorAnalytics::sendErrorMessage(
            fmt::format("Missing ads url for store '{}'.", store ? toText(*store) : "nil"));
        return;
    }
    documentRequest_ = require<Http>().request(
        {.url = *url}, [this](const HttpResponse& response) { receiveDocument(response); });
}

void QVAds::receiveDocument(const HttpResponse& response) {
    // An empty body counts as a failed download, even with a good status.
    if (!response.ok() || response.text.empty()) {
        printText("QVAds :: Error ::  Download of ads information failed");
    } else if (const auto document = parseJson(response.text)) {
        configureManagers(readAdsInfo(*document), [this] { return hasNoAdsCredits(); });
    } else {
        printText("QVAds :: Error :: Ad info response contained invalid json");
    }
}

bool QVAds::hasNoAdsCredits() const {
    const auto* config = findModule<QVAdsConfig>();
    // Without ad settings, or without a named credit, the answer is false and the credits are not
    // asked.
    return config && config->noAdsCredit &&
           require<QVCredits>().getCredits(*config->noAdsCredit) > 0;
}

bool QVAds::showsAds() const {
    // The settings are checked separately because `hasNoAdsCredits` is also false when there are
    // none, which would otherwise read as leave to show ads.
    return findModule<QVAdsConfig>() && !hasNoAdsCredits();
}

void QVAds::showBanner() {
    // `exchange` sets the flag and returns its old value, so repeated calls reach the manager once
    // until the banner is hidden.
    if (!std::exchange(showingBanner_, true)) banners().showBanner();
}

void QVAds::showBannerIfNoCredits() {
    if (showsAds()) showBanner();
}

void QVAds::hideBanner() {
    if (std::exchange(showingBanner_, false)) banners().hideBanner();
}

void QVAds::setBannerPosition(double x, double y) {
    // The flag has to be saved first, because `hideBanner` clears it. Hiding before the move and
    // showing after it makes the banner appear at the new place.
    const bool wasShowing = showingBanner_;
    hideBanner();
    banners().setBannerPosition({x, y});
    // A player who has just bought the ads away does not get the banner back by its being moved.
    if (wasShowing && !hasNoAdsCredits()) showBanner();
}

void QVAds::setBannerAnchorPoint(AnchorPoint anchorPoint) {
    banners().setAnchorPoint(anchorPoint);
}

bool QVAds::showInterstitial(const std::string& screenTag) {
    // The banner goes before the outcome is known and is not brought back here, even when the
    // result is false.
    hideBanner();
    return interstitials().showInterstitial(screenTag);
}

bool QVAds::showInterstitialIfNoCredits(const std::string& screenTag) {
    // With the credit, `showInterstitial` is not reached, so a banner on show is left alone.
    return showsAds() && showInterstitial(screenTag);
}

void QVAds::ignorePendingInterstitial() {
    interstitials().ignorePendingInterstitial();
}

Ref<AdObject> QVAds::hasInterstitialReadyForScreen(const std::string& screenName) const {
    return interstitials().hasInterstitialReady(screenName);
}

std::vector<IncentivizedOfferType> QVAds::getIncentivizedOfferTypesAvaible() const {
    // The list has one element or none, which is what `hasIncentivizedOfferAvailable` relies on.
    if (!videos().hasOfferAvailable()) return {};
    return {kQVAdsIncentivizedInterstitialType};
}

bool QVAds::hasIncentivizedOfferAvailable() const {
    return !getIncentivizedOfferTypesAvaible().empty();
}

void QVAds::showIncentivizedOffer(std::function<void(bool)> callback,
                                  IncentivizedOfferType offerType,
                                  const IncentivizedOfferParams& params) {
    ensure(callback, "QVAds :: Error :: showIncentivizedInterstitial requires a callback function");
    // For another offer type the callback is dropped without being called.
    if (offerType != kQVAdsIncentivizedInterstitialType) return;

    const std::string label = "Reward : " + params.reward.value_or("Unknown");
    // The callback is moved into the closure because the video ends after this method has
    // returned. The event is sent before the callback runs, and both run inside `safeCall`.
    videos().showIncentivizedInterstitial([callback = std::move(callback), label](bool completed) {
        QVSafeCall::safeCall([&] {
            analytics().sendEventHit(
                "QV-Ads", completed ? "Accepted and Watched Ad" : "Accepted and Skipped Ad", label);
            callback(completed);
        });
    });
}

bool QVAds::hasIncentivizedOfferOnScreen() const {
    return videos().isOnScreen();
}

Ref<NativeAdView> QVAds::createNative(const std::string& screen, const Json& params) {
    return nativeAds().createNative(screen, params);
}

Ref<NativeAdView> QVAds::createNativeIfNoCredits(const std::string& screen, const Json& params) {
    // Null has two meanings here: ads are turned off, or the screen has no native ad ready.
    // Callers must handle it in both cases.
    return showsAds() ? createNative(screen, params) : nullptr;
}

void QVAds::showFullWebView(const Bounds& frame) {
    require<FullWebAd>().show(frame);
}

void QVAds::hideFull() {
    require<FullWebAd>().hide();
}

bool QVAds::hasMoreGamesNetwork() const {
    return moreGames().hasMoreGamesNetwork();
}

void QVAds::showMoreGames() {
    moreGames().showMoreGames();
}

}  // namespace qv
