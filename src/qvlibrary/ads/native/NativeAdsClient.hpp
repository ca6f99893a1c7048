#pragma once

#include "engine/net/Url.hpp"
#include "qvlibrary/ads/native/NativeAdView.hpp"

namespace qv {

/// An ad as the native-ads service describes it, with its icon already downloaded.
struct NativeAdOffer {
    NativeAdInfo data;
    std::string iconFile;  ///< In the caches directory.
    std::string clickUrl;
    std::vector<std::string> impressionBeacons;

    void open() const;
    void confirmImpression() const;
};

/// One query to the native-ads service, which is at the setting "hosts.nativeAds".
class NativeAdsRequest {
public:
    /// Hears once of the ads that are whole; an empty list is an error.
    using Listener = std::function<void(const std::vector<NativeAdOffer>& ads)>;

    /// A later value for a key replaces the earlier one.
    void addParameter(const std::string& key, std::string value);

    /// Completes the query with the device's facts, and sends it.
    void start(Listener listener) const;

private:
    bool has(std::string_view key) const;
    NativeAdsRequest withDeviceFacts() const;

    QueryFields query_;
};

}  // namespace qv
