/*
 * Shows modal cards one after another from a queue whose front is the open one. show() draws at
 * once only if nothing else is queued; answer() posts the callback, drops the front with its view
 * and draws the next. While the queue holds anything, onKey() keeps the overlay's keys from going
 * further.
 */
#include "desktop/overlay/Dialogs.hpp"

#include "desktop/overlay/Layers.hpp"
#include "engine/display/Screen.hpp"
#include "engine/display/Transition.hpp"
#include "engine/time/Frames.hpp"

namespace desktop {

Dialogs::Dialogs()
    : keys_(require<Keys>().overlayKey.listen(
          [this](const KeyEvent& event) { return onKey(event); })) {}

void Dialogs::show(Alert alert, Illustration illustration) {
    queue_.push_back({std::move(alert), std::move(illustration)});
    if (queue_.size() == 1) drawCurrent();
}

void Dialogs::answer(int button) {
    if (queue_.empty()) return;
    // The callback is moved out before pop_front() destroys its entry.
    require<Frames>().post([onAnswer = std::move(queue_.front().alert.onAnswer), button] {
        callIfSet(onAnswer, AlertAnswer{button});
    });
    queue_.pop_front();
    removeAndReset(view_);
    if (!queue_.empty()) drawCurrent();
}

void Dialogs::drawCurrent() {
    const auto& [alert, illustration] = queue_.front();
    view_ = require<Layers>().dialogs->add<Group>();
    look::addShade(*view_, 0.62);
    if (alert.buttons.empty()) {
        // The shade is the view's only child so far. The card swallows its own taps, so this hears
        // those beside it.
        view_->child(0)->tap.add([this](const TapEvent&) {
            answer(0);
            return true;
        });
    }

    const auto card = view_->add<Card>(alert, illustration, [this](int button) { answer(button); });
    card->setAnchorChildren(true);
    card->setPosition(Screen::kCenter);
    popIn_ = tweenFrom(*card, {.scale = 0.92, .time = 140ms, .easing = easing::outBack});
}

bool Dialogs::onKey(const KeyEvent& event) {
    if (queue_.empty()) return false;
    if (event.keyName == KeyEvent::kBack && event.phase == KeyEvent::Phase::up) answer(0);
    return true;
}

}  // namespace desktop
