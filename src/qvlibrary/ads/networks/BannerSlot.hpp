#pragma once

#include "engine/native/QVNAdPlugin.hpp"
#include "qvlibrary/ads/registry/AdNetworkModule.hpp"

namespace qv {

/// A network's one banner: where it goes, and who waits to hear whether it has loaded.
class BannerSlot {
public:
    /// Takes the network's size in native points, and its requests' members but for the corner.
    BannerSlot(Size nativeSize, BannerRequest request);

    /// What to ask the plug-in for. The answer hears every report from now on.
    BannerRequest place(Vec2 position, AnchorPoint anchorPoint, BannerAnswer answer);

    void onLoaded(bool loaded) const { callIfSet(answer_, loaded); }

private:
    Size size_;
    BannerRequest request_;
    BannerAnswer answer_;
};

}  // namespace qv
