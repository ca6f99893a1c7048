/*
 * Moves values over time. A `Tween` handle shares its state with the list in `Tweens`, whose
 * `update` advances each running one: after the delay it runs the start hook, reads the starting
 * values, then sets every track each step until the last iteration ends. Hooks and setters may
 * cancel or start tweens at nearly any point, so the code checks `active` again after them. Ended
 * states leave the list only at the end of an update.
 */
#include "engine/time/Tweens.hpp"

#include <algorithm>
#include <optional>

#include "engine/base/Guarded.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/time/Clocks.hpp"
#include "engine/time/TweenWatch.hpp"

namespace engine {
namespace {

void runHook(const Action& hook) {
    if (hook) guarded(hook);
}

double endOf(const TweenTrack& track, double start) {
    // From a start of 5, a value of 20 means 25 as a delta and 20 otherwise.
    return track.delta ? start + track.value : track.value;
}

}  // namespace

TweenTrack trackOf(double& variable, double value) {
    // The variable is held by reference, so it must outlive the tween.
    return {.get = [&variable] { return variable; },
            .set = [&variable](double now) { variable = now; },
            .value = value};
}

TweenTrack trackBetween(double from, double to, std::function<void(double)> set) {
    return {.get = [from] { return from; }, .set = std::move(set), .value = to};
}

void TweenSpec::reverse() {
    for (TweenTrack& track : tracks) {
        // Read before the jump to the end, since this becomes the new target. A variable at 5 with
        // a delta of 20 is set to 25 and then moves back to 5, which is absolute, so `delta` is
        // cleared.
        const double present = track.get();
        track.set(endOf(track, present));
        track.value = present;
        track.delta = false;
    }
}

struct Tween::State {
    TweenSpec spec;
    Millis begin;  ///< Of the running iteration, on the launch clock.
    std::optional<Millis> pausedAt;
    std::vector<double> starts;
    int iteration = 0;
    bool started = false;
    bool active = true;

    bool running() const { return active && !pausedAt; }

    void advance(Millis now) {
        if (!hasReached(now, begin)) return;
        if (!std::exchange(started, true)) {
            // Runs before the starting values are read, so what the hook changes counts. It may
            // also cancel or pause the tween, hence the checks after it.
            runHook(spec.onStart);
            if (!active) return;
            for (const TweenTrack& track : spec.tracks) {
                starts.push_back(track.get());
            }
        }
        if (!running()) return;

        const bool atEnd = hasReached(now, begin + spec.time);
        for (std::size_t i = 0; i < starts.size() && active; ++i) {
            // At the end the value comes from `lastValue`, so that a late step does not run past
            // the curve.
            spec.tracks[i].set(atEnd ? lastValue(i) : valueAt(i, now - begin, spec.time));
        }
        if (!atEnd || !active) return;
        // The count is at least 1 here, so 0 iterations never matches and the tween goes on until
        // it is ended.
        if (++iteration == spec.iterations) {
            // Cleared before the hook, so a cancel from inside it does not run `onCancel` as well.
            active = false;
            runHook(spec.onComplete);
        } else {
            // Moves on by the full time rather than to `now`, so late steps do not add up. The
            // starting values are kept, so each iteration covers the same ground.
            begin += spec.time;
            runHook(spec.onRepeat);
        }
    }

    double valueAt(std::size_t track, Millis time, Millis duration) const {
        const double start = starts[track];
        // `hasReached` lets a tween begin up to 0.001 ms early, which would make the time
        // negative.
        return spec.easing(std::max(time.count(), 0.0), duration.count(), start,
                           endOf(spec.tracks[track], start) - start);
    }

    /// The target itself, unless the curve really ends somewhere else.
    double lastValue(std::size_t track) const {
        const double target = endOf(spec.tracks[track], starts[track]);
        // At least 1 ms, so that a tween with no time does not divide by zero.
        const Millis duration = std::max(spec.time, Millis{1});
        const double eased = valueAt(track, duration, duration);
        // Within 0.2% of the distance the exact target is used, which removes rounding. From 10 to
        // 20 with `continuousLoop`, the curve ends at 10, far more than 0.02 away, so 10 is kept.
        return std::abs(eased - target) <= std::abs(target - starts[track]) * 0.002 ? target
                                                                                    : eased;
    }

    void cancel() {
        // The exchange lets the hook run once at most, and not after completion.
        if (std::exchange(active, false)) runHook(spec.onCancel);
    }

    static WatchedTween watched(const std::weak_ptr<State>& weak) {
        return {.active = [weak] { return !weak.expired() && weak.lock()->active; },
                .cancel =
                    [weak] {
                        if (const auto state = weak.lock()) state->cancel();
                    }};
    }
};

Tween::Tween(TweenSpec spec) {
    auto& tweens = require<Tweens>();
    callIfSet(tweens.onStarting, spec);
    // Calling an empty `std::function` would throw.
    if (!spec.easing) spec.easing = easing::linear;
    const Millis begin = launchTime() + spec.delay;
    state_ = std::make_shared<State>(State{.spec = std::move(spec), .begin = begin});
    tweens.tweens_.push_back(state_);
    // Sent last, when the state is listed and held by the handle, so a watcher can cancel it at
    // once.
    if (auto* watch = findModule<TweenWatch>()) watch->started.emit(State::watched(state_));
}

Tween& Tween::operator=(Tween&& other) noexcept {
    const auto previous = std::exchange(state_, std::move(other.state_));
    // Replacing or destroying a handle ends its tween without `onCancel`; only `cancel` runs that
    // hook.
    if (previous) previous->active = false;
    return *this;
}

Tween::~Tween() {
    if (state_) state_->active = false;
}

void Tween::cancel() {
    if (const auto state = state_) state->cancel();
}

void Tween::pause() {
    if (state_ && state_->running()) state_->pausedAt = launchTime();
}

void Tween::resume() {
    if (!paused()) return;
    // Shifts the start by the length of the pause: begun at 100, paused at 150 and resumed at 400,
    // it begins at 350 and is still 50 ms in.
    state_->begin += launchTime() - *state_->pausedAt;
    state_->pausedAt.reset();
}

bool Tween::active() const {
    return state_ && state_->active;
}

bool Tween::paused() const {
    return active() && state_->pausedAt;
}

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

void Tweens::update() {
    const Millis now = launchTime();
    // Tweens started during the walk lie beyond the count and first advance in the next update.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        Tween::State& tween = *tweens_[i];
        if (!tween.running()) continue;
        try {
            tween.advance(now);
        } catch (...) {
            // A setter or easing that throws costs only its own tween; the rest still advance.
            reportCurrentException();
            tween.cancel();
        }
    }

    // Letting go of a hook can end or start other tweens, so it waits until the list is whole.
    std::vector<TweenSpec> ended;
    std::erase_if(tweens_, [&](const auto& tween) {
        if (!tween->active) ended.push_back(std::exchange(tween->spec, {}));
        return !tween->active;
    });
}

void Tweens::cancelAll() {
    // Walks a copy, as a cancel hook may start tweens and grow the list; those new ones are not
    // cancelled.
    for (const auto& tween : std::vector(tweens_)) {
        tween->cancel();
    }
}

int Tweens::liveCount() const {
    return static_cast<int>(std::ranges::count_if(tweens_, &Tween::State::active));
}

}  // namespace engine
