#pragma once

#include "engine/display/Group.hpp"
#include "qvlibrary/ads/registry/AdNetworkModule.hpp"

namespace qv {

/// A grey box in place of a banner, loaded at once.
class QVDummyBanner : public AdNetworkModule {
public:
    bool init(const Json&, const TypeCallbacks&) override { return true; }
    /// The library draws it, so it is always there.
    bool isAvailable() const { return true; }
    void showBanner(Vec2 position, AnchorPoint anchorPoint, BannerAnswer answer) override;
    void hideBanner() override { removeAndReset(view_); }

private:
    Ref<Group> view_;
};

}  // namespace qv
