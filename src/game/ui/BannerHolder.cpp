/*
 * Keeps a list of black strips, each a child of some content, and takes them all away once the ads
 * are bought off. The list holds the strips weakly, so a content that goes away takes its strip
 * along.
 */
#include "game/ui/BannerHolder.hpp"

#include <algorithm>

#include "engine/display/Shapes.hpp"
#include "game/config/ProductNames.hpp"
#include "game/ui/Colors.hpp"
#include "qvlibrary/ads/QVAds.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/economy/QVProducts.hpp"
#include "qvlibrary/economy/ShopSignals.hpp"

namespace game {

bool BannerHolder::Strip::isIn(const Group& content) const {
    const auto shown = group.lock();
    return shown && shown->parent() == &content;
}

BannerHolder::BannerHolder()
    : purchases_(sharedBus().listen(kNotificationDidBuy, [this] { checkNoAds(); })) {}

void BannerHolder::showHolder(Group& content, Action onFreed) {
    // A content has one strip at most; the earlier one goes without its `onFreed`.
    hideHolder(content);
    const auto group = content.add<Group>();
    // The height is 50, so the centre lies 25 above the bottom edge.
    group->add<Rect>(centerX(), screenBottom() - kHeight / 2, screenWidth(), kHeight)
        ->setFillColor(Colors::Black);
    strips_.push_back({group, std::move(onFreed)});
    checkNoAds();
}

void BannerHolder::hideHolder(Group& content) {
    std::erase_if(strips_, [&](const Strip& strip) {
        // Strips whose content is gone are swept out in passing, whichever content is asked about.
        if (!strip.isIn(content)) return strip.group.expired();
        strip.group.lock()->removeSelf();
        return true;
    });
}

bool BannerHolder::hasHolder(const Group& content) const {
    return std::ranges::any_of(strips_, [&](const Strip& strip) { return strip.isIn(content); });
}

bool BannerHolder::adsRemoved() {
    return require<QVProducts>().getProduct(kProductRemoveAds)->alreadyBoughtProduct();
}

void BannerHolder::showAd() {
    ads().setBannerAnchorPoint(QVAds::bottomCenter);
    ads().setBannerPosition(centerX(), screenBottom());
    ads().showBannerIfNoCredits();
}

void BannerHolder::hideAd() {
    ads().hideBanner();
}

void BannerHolder::checkNoAds() {
    if (!adsRemoved()) return;
    purchases_.disconnect();
    // The list is emptied before the loop, so an `onFreed` that shows or hides a strip does not
    // disturb the iteration.
    for (const Strip& strip : std::exchange(strips_, {})) {
        const auto group = strip.group.lock();
        // A strip that is off the display is dropped without its callback.
        if (!group || !group->isLive()) continue;
        group->removeSelf();
        callIfSet(strip.onFreed);
    }
}

}  // namespace game
