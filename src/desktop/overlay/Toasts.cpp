/*
 * Shows queued toasts one at a time at the top of the visible screen. show() queues a toast and
 * starts it if none is on view; drawNext() builds the view, slides it in and sets a timer.
 * slideOut() moves it back up, and the end of that slide calls drawNext() again until the queue is
 * empty.
 */
#include "desktop/overlay/Toasts.hpp"

#include "desktop/overlay/Layers.hpp"
#include "engine/display/Screen.hpp"
#include "engine/display/Transition.hpp"

namespace desktop {
namespace {

constexpr double kToastWidth = 288;
constexpr double kToastPadding = 9;
constexpr double kMargin = 10;
constexpr Millis kSlide = 220ms;
constexpr Millis kStay = 3s;

/// Draws downwards from the group's origin.
void draw(const Toast& toast, Group& view) {
    // The plate is added before the text so that it lies behind it, but gets its shape last, once
    // the lines have given the height.
    const auto plate = view.add<Group>();
    double bottom = kToastPadding;
    const auto addLines = [&](const std::string& text, double fontSize, Color color) {
        if (text.empty()) return;
        bottom +=
            look::addText(view, text, fontSize, color, {0, bottom}, kToastWidth - 2 * kToastPadding)
                ->height();
    };
    addLines(toast.title, 14, look::kSun);
    addLines(toast.message, 12, look::kWhite);
    look::addPlate(*plate, {-kToastWidth / 2, 0, kToastWidth / 2, bottom + kToastPadding}, 14,
                   look::kNavy);
}

double hiddenY(const Group& view) {
    return require<Screen>().visibleBounds().yMin - view.height();
}

}  // namespace

void Toasts::show(Toast toast) {
    waiting_.push_back(std::move(toast));
    // view_ stays set until a toast has slid out completely, so it also tells whether one is busy.
    if (!view_) drawNext();
}

void Toasts::drawNext() {
    // view_ is reset even when nothing waits, so that the next show() starts at once.
    removeAndReset(view_);
    if (waiting_.empty()) return;
    const Toast toast = std::move(waiting_.front());
    waiting_.pop_front();

    view_ = require<Layers>().toasts->add<Group>();
    draw(toast, *view_);
    view_->setPosition(Screen::kCenter.x, hiddenY(*view_));
    slide_ = tweenTo(*view_, {.y = require<Screen>().visibleBounds().yMin + kMargin,
                              .time = kSlide,
                              .easing = easing::outQuad});
    // The timer starts together with the slide, so the slide's time is added: 220 ms + 3 s leaves
    // the toast at rest for the full 3 s.
    stay_ = Timer(kSlide + kStay, [this] { slideOut(); });

    if (!toast.onTap) return;
    look::swallowTouches(*view_);
    view_->tap.add([this, onTap = toast.onTap](const TapEvent&) {
        // Once the toast is on its way out, a tap is still taken but does not run the action
        // again.
        if (!stay_.active()) return true;
        slideOut();
        onTap();
        return true;
    });
}

void Toasts::slideOut() {
    // An inactive timer marks the toast as leaving, and after a tap it can no longer start a
    // second slide.
    stay_.cancel();
    slide_ = tweenTo(*view_, {.y = hiddenY(*view_),
                              .time = kSlide,
                              .easing = easing::inQuad,
                              .onComplete = [this] { drawNext(); }});
}

}  // namespace desktop
