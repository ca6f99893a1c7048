/*
 * Counts a shown number towards a target in equal steps, driven by a timer that is set anew after
 * each stop on the way. setValue replaces any count under way and hands over to catchUp, which
 * takes the steps that are due, shows the result and waits again. The last step shows the exact
 * target, so rounding in the increments never remains.
 */
#include "qvlibrary/style/text/UpdatableText.hpp"

#include <cmath>

#include "qvlibrary/core/QVTimer.hpp"
#include "qvlibrary/style/text/ValueFormat.hpp"

namespace qv {

// The wrapper takes over the content's position and parent. The base reads both before the content
// is moved to 0, 0 inside it.
UpdatableText::UpdatableText(Ref<TextObject> content, double value, std::string stringFormat)
    : TextObject(content->position(), content->parent()),
      content_(put(std::move(content), 0, 0)),
      stringFormat_(std::move(stringFormat)) {
    show(value);
}

std::string UpdatableText::getLabel(double value) const {
    return formatValue(stringFormat_, value);
}

void UpdatableText::setValue(double value, Millis updateTime, Millis updateTick,
                             Action onComplete) {
    // Comes before the comparison, so that asking for the number now shown still ends a count
    // under way.
    stop();
    if (value == value_) return;
    const bool timed = updateTick >= Millis(1) && updateTime > Millis(0);
    // 50 ms in ticks of 20 gives 2.5 steps: two add the increment, and the third lands on the
    // target.
    const double steps = timed ? updateTime / updateTick : 1;
    count_ = Count{.target = value,
                   .increment = (value - value_) / steps,
                   .steps = steps,
                   .tick = updateTick,
                   .onComplete = std::move(onComplete)};
    catchUp();
}

void UpdatableText::pause() {
    pauseAllTimers();
    stepTimer_.pause();
}

void UpdatableText::resume() {
    resumeAllTimers();
    stepTimer_.resume();
}

void UpdatableText::stop() {
    stopAllTimers();
    stepTimer_.cancel();
    count_.reset();
}

void UpdatableText::show(double value) {
    value_ = value;
    setText(getLabel(value));
}

void UpdatableText::catchUp() {
    Count& count = *count_;
    // The first step is due at once, and one more each tick after it.
    const double due = count.steps > 1 ? 1 + std::floor((count.elapsed + 0.001ms) / count.tick) : 1;
    double running = value_;
    while (count.taken < due && count.taken < count.steps) {
        ++count.taken;
        running += count.increment;
    }
    if (count.taken >= count.steps) {
        const Action onComplete = std::move(count.onComplete);
        // The count is cleared before the callback runs, so the callback may start a new one.
        show(std::exchange(count_, std::nullopt)->target);
        return callIfSet(onComplete);
    }
    show(running);

    // A timer comes on the first step after its time, so the count takes its lateness in.
    const Millis wait = count.taken * count.tick - count.elapsed;
    stepTimer_ = QVTimer::performWithDelay(wait, [this, wait] {
        count_->elapsed += wait + stepTimer_.lateness();
        catchUp();
    });
}

}  // namespace qv
