/*
 * Demonstrates input controls through what they move: swipes recolour a card, a finger on a pad
 * moves a star, and tilt moves a coin. The touch listener also queues a gravity reading worked out
 * from the star's place, so dragging the star feeds the accelerometer control that rolls the coin.
 */
#include <algorithm>

#include "gallery/Controls.hpp"
#include "gallery/Samples.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/input/controls/QVAccelerometerControl.hpp"
#include "qvlibrary/input/controls/QVSwipe.hpp"
#include "qvlibrary/input/controls/QVTouchControl.hpp"
#include "qvlibrary/motion/color/QVColorTransition.hpp"
#include "qvlibrary/style/Images.hpp"

namespace gallery {
namespace {

void showSwipeCard(Page& page) {
    page.caption("A swipe fades the card to another colour", 160, 20);
    const auto card = page.add<RoundedRect>(160, 90, 280, 110, 8);
    card->setFillColor(sampleColor(4));
    const auto readout = putReadout(page, "Swipe me", 160, 90);

    auto& swipes = require<QVSwipe>();
    swipes.addSwipeEventListener(*card);
    // The shared pointer gives the listener one Tween that lasts from call to call. Each swipe's
    // transition replaces the previous one there and starts from the fill colour the card has at
    // that moment.
    swipes.swipe(*card).add([readout, fade = std::make_shared<Tween>()](const SwipeEvent& event) {
        // The names must stay in the order of the direction's values, since the direction is the
        // index here and also the number of the sample colour.
        constexpr const char* kNames[] = {"Left", "Right", "Up", "Down"};
        const int number = static_cast<int>(event.direction);
        readout->setText(kNames[number]);
        *fade = require<QVColorTransition>().colorTransition(
            *event.target, {.from = ColorChannels::of(event.target->fillColor()),
                            .to = ColorChannels::of(sampleColor(number)),
                            .time = 400ms});
    });
}

/// A desktop has no accelerometer, so the finger on the pad tilts the device.
void showTouchAndTilt(Page& page) {
    page.caption("The touch control moves the star, and tilts the device", 160, 170);
    const auto pad = page.put(newCard("", {280, 120}, sampleColor(2)), 160, 245);
    const auto star = page.put(newImage(kGeneralSheet.frame("icon_star")), 160, 245);
    page.keep(std::make_shared<QVTouchControl>(QVTouchControl::Params{pad.get()}))->activate();
    const auto tilt = [star](const TouchControlEvent& event) {
        // An event without a position leaves the star, and the last tilt queued, as they are.
        if (!event.position) return;
        // A finger may go on beyond the pad, which holds it; the star stays on the pad, with a
        // margin.
        constexpr double kHalfStar = 24;
        // The pad spans x 20 to 300 and y 185 to 305, so the star's centre is held to x 44 to 276
        // and y 209 to 281.
        star->setPosition(std::clamp(event.position->x, 20 + kHalfStar, 300 - kHalfStar),
                          std::clamp(event.position->y, 185 + kHalfStar, 305 - kHalfStar));
        // The reading follows the clamped star, not the finger: x 276 gives 116 / 280, about 0.41.
        // The y difference is turned round so that up is positive, and y 209 gives 36 / 120 = 0.3.
        require<Sensors>().queueReading(
            {.xGravity = (star->x() - 160) / 280, .yGravity = (245 - star->y()) / 120});
    };
    keepListening(page, sharedBus().listen(kTouchControlEvent, tilt));

    page.caption("The accelerometer control rolls the coin", 160, 330);
    page.put(newCard("", {280, 120}, sampleColor(3)), 160, 405);
    const auto coin = page.put(newImage(kGeneralSheet.frame("icon_coin")), 160, 405);
    // The card spans x 20 to 300 and y 345 to 465, so these limits keep the coin's centre 20
    // inside each edge.
    const QVAccelerometerControl::Params tray{
        .xMin = 40, .xMax = 280, .yMin = 365, .yMax = 445, .frequency = 60};
    page.keep(std::make_shared<QVAccelerometerControl>(tray))->activate();
    const auto roll = [coin](const AccelerometerControlEvent& event) {
        coin->setPosition(event.x, event.y);
    };
    keepListening(page, sharedBus().listen(kAccelerometerControlEvent, roll));
}

}  // namespace

void showGameControls(Page& page) {
    showSwipeCard(page);
    showTouchAndTilt(page);
}

}  // namespace gallery
