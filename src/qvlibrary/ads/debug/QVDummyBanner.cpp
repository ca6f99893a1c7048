/*
 * Draws a 320 by 50 grey box with a centred label as the banner, and answers success within the
 * call.
 */
#include "qvlibrary/ads/debug/QVDummyBanner.hpp"

#include "qvlibrary/ads/debug/DummyViews.hpp"

namespace qv {

void QVDummyBanner::showBanner(Vec2 position, AnchorPoint anchorPoint, BannerAnswer answer) {
    constexpr Bounds kBox{0, 0, 320, 50};
    // Drops an earlier banner first, so a repeated show replaces it.
    hideBanner();
    view_ = make<Group>();
    view_->insert(newDummyBox(kBox, openMakersSite));
    view_->put(newDummyText({.text = "Dummy Banner Ad", .fontSize = 30}), kBox.center().x,
               kBox.center().y);
    view_->setPosition(anchorPoint.cornerOf(kBox.size(), position));
    answer(true);
}

}  // namespace qv
