#pragma once

#include "engine/net/HttpMessages.hpp"
#include "qvlibrary/ads/html/QVInterstitialModule.hpp"

namespace qv {

class HtmlAdView;

/// An interstitial that is a web page, fetched as the parameters "requestUrl", "requestType" and
/// "requestParams" say. It is the same for every screen.
class QVInterstitialHTML : public QVInterstitialModule {
public:
    void init(const Json& networkParams, Action didClick, Action didClose) override;

    /// Shows the cached page, or fetches one; the callback hears whether one is about to show.
    void showInterstitial(const std::string& screen, LoadedAdCallback loaded) override;

    /// The page that it fetches is shown every time, until a later call fails.
    void cacheScreen(const std::string& screen) override;

    /// The page is fetched and shown whatever this says.
    void interstitialEnabled(bool enabled) { adsEnabled(enabled); }

private:
    /// Answers whether the page file now holds a new page.
    void requestAd(LoadedAdCallback onEnd);
    void displayHTML();

    HttpRequest request_;
    Action didClick_;
    Action didClose_;
    bool cached_ = false;
    Ref<HtmlAdView> view_;
    Lifetime lifetime_;
};

}  // namespace qv
