#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "qvlibrary/ads/AdConstants.hpp"

namespace engine {
struct HttpResponse;
}

namespace qv {

struct AdObject;
class NativeAdView;

struct IncentivizedOfferParams {
    std::optional<std::string> reward;  ///< Names the reward in analytics.
};

/// The one entry to advertising. Every call is harmless before the ad document has arrived, and
/// when it never does.
///
///     ads().showInterstitialIfNoCredits("HomeScreen");
///     ads().showIncentivizedOffer(guardUntilStop([this](bool watched) { pay(watched); }),
///                                 kQVAdsIncentivizedInterstitialType);
class QVAds {
public:
    static constexpr AnchorPoint topLeft{0, 0}, topCenter{0.5, 0}, topRight{1, 0};
    static constexpr AnchorPoint centerLeft{0, 0.5}, center{0.5, 0.5}, centerRight{1, 0.5};
    static constexpr AnchorPoint bottomLeft{0, 1}, bottomCenter{0.5, 1}, bottomRight{1, 1};

    QVAds();

    /// Asks for the store's ad document, whose answer sets the managers up.
    void init();

    /// Takes that answer, once in a launch.
    void receiveDocument(const HttpResponse& response);

    bool hasNoAdsCredits() const;

    // Banner

    void showBanner();
    void showBannerIfNoCredits();
    void hideBanner();
    bool showingBanner() const { return showingBanner_; }

    /// Where the anchor point goes, in content units. A banner that is showing is drawn anew.
    void setBannerPosition(double x, double y);
    void setBannerAnchorPoint(AnchorPoint anchorPoint);

    // Interstitials

    /// Hides the banner. True when an interstitial is shown, or is being loaded to be shown.
    bool showInterstitial(const std::string& screenTag);
    bool showInterstitialIfNoCredits(const std::string& screenTag);

    /// An interstitial that is still loading is not shown when it arrives.
    void ignorePendingInterstitial();

    /// The loaded interstitial that the screen would show, or null.
    Ref<AdObject> hasInterstitialReadyForScreen(const std::string& screenName) const;

    // Rewarded videos, which the no-ads credit does not turn off

    std::vector<IncentivizedOfferType> getIncentivizedOfferTypesAvaible() const;
    bool hasIncentivizedOfferAvailable() const;

    /// The callback hears later, and at most once, whether the reward was earned. It hears nothing
    /// when no video is ready.
    void showIncentivizedOffer(std::function<void(bool completed)> callback,
                               IncentivizedOfferType offerType,
                               const IncentivizedOfferParams& params = {});
    bool hasIncentivizedOfferOnScreen() const;

    // Native ads

    /// The view of the screen's first loaded native ad, for the caller to place; null when none is
    /// ready.
    Ref<NativeAdView> createNative(const std::string& screen, const Json& params = Json::object());
    Ref<NativeAdView> createNativeIfNoCredits(const std::string& screen,
                                              const Json& params = Json::object());

    // The ad server's web ad, which `QVAdsOverlay` frames

    void showFullWebView(const Bounds& frame);
    void hideFull();

    // The more-games pages of the ad networks; a screen opens `QVMoreGames` instead

    bool hasMoreGamesNetwork() const;
    void showMoreGames();

private:
    bool showsAds() const;

    bool showingBanner_ = false;
    Connection documentRequest_;
    Connection suspension_;
};

inline QVAds& ads() {
    return require<QVAds>();
}

}  // namespace qv
