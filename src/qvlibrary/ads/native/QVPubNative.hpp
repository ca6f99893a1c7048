#pragma once

#include "qvlibrary/ads/registry/AdNetworkModule.hpp"
#include "qvlibrary/core/TimerControls.hpp"

namespace qv {

/// The network of native ads: one ad for each request, shown as its icon at the size that the
/// parameter "screens" gives for the screen.
class QVPubNative : public AdNetworkModule {
public:
    bool init(const Json& networkParams, const TypeCallbacks& typeCallbacks) override;

    void prepareNative(const std::string& screen, AdAnswer answer) override;
    Ref<NativeAdView> createNative(const Ref<AdObject>& ad, const std::string& screen,
                                   const Json& params) override;

private:
    const Json& settingsOf(const std::string& screen) const;
    std::optional<Size> iconSizeOf(const std::string& screen) const;

    bool inited_ = false;
    Json config_;
    TimerControls timers_;
    Lifetime lifetime_;
};

}  // namespace qv
