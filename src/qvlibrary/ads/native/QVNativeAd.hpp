#pragma once

#include "qvlibrary/ads/loading/ScreenCaches.hpp"

namespace qv {

/// Keeps native ads ready for the screens that the ad document names, and turns one into a view
/// on request. Screens load side by side, and a ready ad never expires.
class QVNativeAd {
public:
    /// Takes the document's settings for native ads, and ignores them.
    void setConfiguration(const NativeSettings& /*settings*/) {}

    void addNetwork(const NetworkEntry& entry);

    /// Orders each screen's networks anew, and starts loading for it unless it is loading already.
    /// What a screen has cached stays.
    void addScreensInfo(const ScreenEntries& screens);

    /// Null when no ad is ready or its view cannot be built. Either way the screen loads again.
    Ref<NativeAdView> createNative(const std::string& screen, const Json& params);

    /// Loads one more ad for the screen. It fails at once while the screen is loading already.
    void cacheScreen(const std::string& screen, const AdObjectLoader::Report& report = {});

private:
    bool checkKnown(const std::string& screen) const;

    std::map<std::string, AdNetworkModule*> networks_;
    ScreenCaches caches_;
    std::set<std::string> caching_;
};

}  // namespace qv
