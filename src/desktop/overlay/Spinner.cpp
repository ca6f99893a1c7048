/*
 * Shows and hides the busy ring. setShown() acts only on a change: showing draws a shade and a
 * ring on the busy layer, takes the overlay's keys and starts a repeating timer, and hiding undoes
 * all of it.
 */
#include "desktop/overlay/Spinner.hpp"

#include <numbers>

#include "desktop/overlay/Layers.hpp"
#include "engine/display/Screen.hpp"
#include "engine/input/Keys.hpp"

namespace desktop {
namespace {

constexpr int kDots = 10;
constexpr double kRingRadius = 19;
constexpr Millis kTimePerDot = 80ms;

}  // namespace

void Spinner::setShown(bool shown) {
    if (shown == this->shown()) return;
    BusyIndicator::setShown(shown);
    if (shown) {
        draw();
        keys_ = require<Keys>().overlayKey.listen([](const KeyEvent&) { return true; });
    } else {
        keys_ = {};
        // The timer's callback holds a bare pointer to the ring, so it stops before the view goes.
        turning_.cancel();
        removeAndReset(view_);
    }
}

void Spinner::draw() {
    view_ = require<Layers>().busy->add<Group>();
    look::addShade(*view_, 0.45);
    const auto badge = view_->add<Group>();
    badge->setPosition(Screen::kCenter);
    look::addPlate(*badge, centeredBox({76, 76}), 22, look::kNavy);

    Group* ring = badge->add<Group>().get();
    for (int i = 1; i <= kDots; ++i) {
        // Runs from 0.1 to 1, so the radius grows from 2.28 to 4.8 and the opacity from 0.325 to
        // 1.
        const double share = static_cast<double>(i) / kDots;
        const double angle = 2 * std::numbers::pi * share;
        ring->add<Circle>(kRingRadius * std::cos(angle), kRingRadius * std::sin(angle),
                          2 + 2.8 * share)
            ->setFillColor(look::kSun.withAlpha(0.25 + 0.75 * share));
    }
    // Ten steps of 36 degrees make a full turn in 800 ms.
    turning_ = Timer(
        kTimePerDot, [ring] { ring->rotate(360.0 / kDots); }, Repeat::forever);
}

}  // namespace desktop
