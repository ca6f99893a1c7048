/*
 * Shows a grey screen with a slanted label as an interstitial, and keeps one prepared ad for each
 * screen name. Preparing answers at once if that screen has an ad, otherwise after a random delay;
 * displaying uses the ad up, so the next request for the screen loads anew.
 */
#include "qvlibrary/ads/debug/QVDummyInterstitial.hpp"

#include <cmath>
#include <numbers>

#include "engine/base/Random.hpp"
#include "qvlibrary/ads/debug/DummyViews.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace qv {
namespace {

class InterstitialView : public DummyScreen {
public:
    explicit InterstitialView(const std::string& screen) {
        addBackground([this] {
            // In the simulator a press on the background leaves the ad open; on a device it opens
            // the site and closes the ad.
            if (platform().simulator) return;
            openMakersSite();
            gameObject_stop();
        });
        const auto label =
            put(newDummyText({.text = "Dummy Interstitial Ad\n" + screen,
                              .width = 0.8 * std::hypot(screenWidth(), screenHeight()),
                              .fontSize = 40,
                              .align = TextAlign::center}),
                centerX(), centerY());
        // The label is turned to follow the screen's diagonal, and its width is 0.8 of that
        // diagonal. At 320 by 480 the diagonal is about 577, the width about 461 and the angle
        // about -56 degrees.
        label->setRotation(-std::atan2(screenHeight(), screenWidth()) * 180 / std::numbers::pi);
        addCloseButton();
    }
};

}  // namespace

bool QVDummyInterstitial::init(const Json&, const TypeCallbacks& typeCallbacks) {
    if (const auto* callbacks = std::get_if<InterstitialCallbacks>(&typeCallbacks)) {
        close_ = callbacks->close;
    }
    return true;
}

void QVDummyInterstitial::prepareInterstitial(const std::string& screen, AdAnswer answer) {
    if (const auto ad = getPreparedInterstitial(screen)) {
        answer(ad);
        return;
    }
    startTimer(Millis(require<Random>().between(1500, 2500)), [this, screen, answer] {
        const auto ad = prepared_[screen] = std::make_shared<AdObject>(screen);
        answer(ad);
    });
}

Ref<AdObject> QVDummyInterstitial::getPreparedInterstitial(const std::string& screen) {
    // Looks up with find because indexing the map would leave an empty entry for a screen that has
    // no ad.
    const auto found = prepared_.find(screen);
    return found == prepared_.end() ? nullptr : found->second;
}

void QVDummyInterstitial::displayInterstitial(const Ref<AdObject>& ad, const std::string&) {
    // The name comes from the ad, not from the second argument. An ad without a screen throws
    // here, before anything is erased.
    const auto view = make<InterstitialView>(ad->screen.value());
    prepared_.erase(*ad->screen);
    // A copy, so the view's emptying of its own callback leaves close_ set for the next ad.
    view->onClosed = close_;
    view->gameObject_start();
}

bool QVDummyInterstitial::validateCache(const Ref<AdObject>& ad) {
    prepared_.erase(ad->screen.value());
    return false;
}

}  // namespace qv
