/*
 * Draws a pretend video that runs for `kLength` and then closes as watched, while the Skip button
 * and the back key close it early as not watched. On each frame `showMoment` sets the moving parts
 * from the time played alone, so a slow or missed frame does not shift the animation. Every way
 * out leads through `close`, which reports once.
 */
#include "desktop/standins/ads/PlaceholderVideo.hpp"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "desktop/overlay/Look.hpp"
#include "desktop/overlay/PushButton.hpp"
#include "desktop/standins/ads/Placeholders.hpp"
#include "engine/display/Screen.hpp"
#include "engine/input/Keys.hpp"
#include "engine/time/Clocks.hpp"
#include "engine/time/Frames.hpp"

namespace desktop {
namespace {

constexpr double kMiddle = Screen::kCenter.x;
constexpr Bounds kPicture{10, 104, 310, 304};
constexpr Bounds kBar{40, 326, 280, 338};

constexpr Seconds kBounceTime{1};
constexpr double kBounceHeight = 34;

}  // namespace

PlaceholderVideo::PlaceholderVideo(std::function<void(bool)> onClosed)
    : onClosed_(std::move(onClosed)) {
    add<Rect>(require<Screen>().visibleBounds())->setFillColor(look::darker(look::kNavy));
    look::swallowTouches(*this);
    addPicture();
    addControls();
    // Puts the moving parts in their places for time zero, before the first frame event arrives.
    showMoment({});

    listeners_ += require<Frames>().enterFrame.listen([this, start = launchTime()](const auto&) {
        const Seconds played = launchTime() - start;
        if (hasReached(played, kLength)) {
            close(true);
        } else {
            showMoment(played);
        }
    });
    listeners_ += require<Keys>().overlayKey.listen([this](const KeyEvent& event) {
        // Only the release of the key closes the card, so one press counts once.
        if (event.keyName == KeyEvent::kBack && event.phase == KeyEvent::Phase::up) close(false);
        return true;
    });
}

void PlaceholderVideo::addPicture() {
    put(newPlaceholderPicture("video_title"), kMiddle, 48);
    look::addText(*this, "Placeholder for a video ad", 14, look::kCream, {kMiddle, 70});
    look::addPlate(*this, look::grown(kPicture, 3), 15, look::kCream);
    put(newPlaceholderPicture("video_beach"), kMiddle, kPicture.center().y);
    boat_ = put(newPlaceholderPicture("video_boat"));
    sun_ = put(newPlaceholderPicture("video_sun_open"));
    blinkingSun_ = put(newPlaceholderPicture("video_sun_shut"));
}

void PlaceholderVideo::addControls() {
    look::addPlate(*this, look::grown(kBar, 2), kBar.height() / 2 + 2, look::kNavy);
    progress_ = look::addBox(*this, kBar, kBar.height() / 2, look::kSun);
    // Anchored at its left end, so that a change of width alone makes the bar grow to the right.
    progress_->setAnchorX(0);
    progress_->setX(kBar.xMin);
    countdown_ = look::addText(*this, "", 15, look::kWhite, {kMiddle, kBar.yMax + 12});
    add<PushButton>("Skip (no reward)", 170, look::kCoral, [this] {
        close(false);
    })->setPosition(kMiddle, 422);
}

void PlaceholderVideo::showMoment(Seconds played) {
    const double share = played / kLength;
    // Each bounce is half a sine wave. The height uses the absolute value and the tilt keeps the
    // sign: after 0.5 s the swing is 1, and the sun is 34 up and turned by 10; after 1.5 s it is
    // -1, with the same height and a turn of -10.
    const double swing = std::sin(played / kBounceTime * std::numbers::pi);

    // The sun skips over the sea, and shuts its eyes at each landing.
    const bool landing = std::abs(swing) < 0.3;
    // Both suns move together, so the change from one to the other shows no jump.
    for (const auto& sun : {sun_, blinkingSun_}) {
        sun->setPosition(kMiddle + 8, kPicture.center().y - 14 - kBounceHeight * std::abs(swing));
        sun->setRotation(10 * swing);
    }
    sun_->setVisible(!landing);
    blinkingSun_->setVisible(landing);

    boat_->setPosition(std::lerp(kMiddle - 80, kMiddle + 55, share), kPicture.center().y + 30);
    boat_->setRotation(4 * swing);

    // The width starts at the bar's height, 12, because the rounded ends have a radius of 6 and
    // need that much. Halfway through it is 126, and at the end 240.
    progress_->setWidth(std::lerp(kBar.height(), kBar.width(), share));
    // Rounded up, so 4.2 seconds left reads as 5, and 0 is not shown while the video still plays.
    const auto text = fmt::format("Your reward in {}", std::ceil((kLength - played).count()));
    if (text != countdown_->text()) countdown_->setText(text);
}

void PlaceholderVideo::close(bool watched) {
    if (!onClosed_) return;
    // Emptying `onClosed_` is what makes a second close do nothing. The posted function owns the
    // callback and does not use this object, which may be gone by the time it runs.
    require<Frames>().post(
        [onClosed = std::exchange(onClosed_, {}), watched] { onClosed(watched); });
    listeners_.clear();
    removeSelf();
}

}  // namespace desktop
