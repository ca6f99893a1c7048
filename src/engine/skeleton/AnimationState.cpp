/*
 * Moves the entries of each track through time, poses a skeleton from them and reports what they
 * passed on the way. `update` advances the times and brings in queued entries, `apply` poses, and
 * `report` then compares the new time with `lastTime`. Only `report` writes `lastTime` and
 * `updateTrack` waits for it, so a queue moves on only if `apply` runs between updates. Callbacks
 * may change the tracks at any point, so entries are held by shared pointers and checked again
 * afterwards.
 */
#include "engine/skeleton/AnimationState.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// A looping animation without length counts as not repeating, which keeps `loopAt` from dividing
// by 0.
bool repeats(const TrackEntry& entry) {
    return entry.loop && entry.animation->duration > 0;
}

/// The loop that a time lies in, counted from 0.
int loopAt(const TrackEntry& entry, double time) {
    // Rounding down also serves times before 0: with 2 seconds a loop, -0.5 lies in loop -1, and
    // `animationTime` gives 1.5.
    return repeats(entry) ? static_cast<int>(std::floor(time / entry.animation->duration)) : 0;
}

void advance(TrackEntry& entry, double seconds) {
    entry.time += seconds;
    if (!entry.loop) entry.time = std::max(entry.time, 0.0);
}

}  // namespace

double TrackEntry::animationTime() const {
    const double duration = animation->duration;
    return std::min(time - loopAt(*this, time) * duration, duration);
}

AnimationState::AnimationState(std::shared_ptr<const MixTable> mixes) : mixes_(std::move(mixes)) {}

void AnimationState::setAnimation(int track, const Animation& animation, bool loop) {
    // This comes before the callbacks run, so what they queue is kept.
    tracks_[track].queue.clear();
    replaceCurrent(track, std::make_shared<TrackEntry>(TrackEntry{&animation, loop}));
}

void AnimationState::addAnimation(int track, const Animation& animation, bool loop) {
    Track& playing = tracks_[track];
    if (!playing.current) return setAnimation(track, animation, loop);

    const TrackEntry& last = playing.queue.empty() ? *playing.current : *playing.queue.back().entry;
    // A looping animation of 2 seconds that is at 5 is in loop 2 and ends at 6; with a mix of 0.5
    // the new one starts at 5.5.
    const double end = (loopAt(last, last.time) + 1.0) * last.animation->duration;
    playing.queue.push_back({std::make_shared<TrackEntry>(TrackEntry{&animation, loop}),
                             std::max(end - mixes_->duration(*last.animation, animation), 0.0)});
}

void AnimationState::clearTrack(int track) {
    // The track is already empty when `onEnd` runs, so an animation set there stays.
    const Entry ended = std::exchange(tracks_[track], {}).current;
    if (ended && onEnd) onEnd(*ended, track);
}

void AnimationState::clearTracks() {
    for (const auto& [index, track] : tracks_) {
        clearTrack(index);
    }
}

const TrackEntry* AnimationState::current(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : found->second.current.get();
}

void AnimationState::replaceCurrent(int index, const Entry& entry) {
    Track& track = tracks_[index];
    const Entry ended = std::exchange(track.current, entry);
    track.mixTime = 0;
    track.mixDuration = ended ? mixes_->duration(*ended->animation, *entry->animation) : 0;
    // A mix that was still running is dropped here, as only one entry can fade at a time.
    track.fading = track.mixDuration > 0 ? ended : nullptr;

    if (ended && onEnd) onEnd(*ended, index);
    // `onEnd` may have put another entry on the track, and then this one must not be announced.
    if (track.current == entry && onStart) onStart(*entry, index);
}

void AnimationState::update(double seconds) {
    for (const auto& [index, track] : tracks_) {
        if (track.current) updateTrack(index, seconds);
    }
}

void AnimationState::updateTrack(int index, double seconds) {
    Track& track = tracks_[index];
    TrackEntry& entry = *track.current;
    advance(entry, seconds);
    if (track.fading) {
        advance(*track.fading, seconds);
        // The mix goes on even while time runs backwards.
        track.mixTime += std::abs(seconds);
        if (track.mixTime >= track.mixDuration) track.fading = nullptr;
    }

    // An entry makes way only after it has been shown, and reported, at its last moment.
    if (!entry.lastTime) return;
    if (track.queue.empty()) {
        if (!entry.loop && *entry.lastTime >= entry.animation->duration) clearTrack(index);
    } else if (*entry.lastTime >= track.queue.front().startsAt) {
        // The copy keeps the entry alive once its place in the queue is gone.
        const Entry next = track.queue.front().entry;
        track.queue.pop_front();
        advance(*next, seconds);
        replaceCurrent(index, next);
    }
}

void AnimationState::apply(Skeleton& skeleton) {
    for (const auto& [index, track] : tracks_) {
        // The copy keeps the entry alive if a callback in `report` replaces it.
        const Entry entry = track.current;
        if (!entry) continue;

        double weight = 1;
        if (track.fading) {
            track.fading->animation->apply(skeleton, track.fading->animationTime());
            // The old entry has posed in full, and the new one goes part of the way from there:
            // 0.1 of 0.4 seconds gives 0.25.
            weight = track.mixTime / track.mixDuration;
        }
        entry->animation->apply(skeleton, entry->animationTime(), weight);
        report(index, entry);
    }
}

void AnimationState::report(int index, const Entry& entry) {
    const Animation& animation = *entry->animation;
    const double now = entry->time;
    const std::optional<double> before = std::exchange(entry->lastTime, now);
    const auto reached = [&](double moment) {
        // The earlier moment is left out and the present one included, so successive calls do not
        // report a moment twice. Reports stop once a callback takes the entry off the track.
        return (!before || *before < moment) && moment <= now && current(index) == entry.get();
    };

    // A step from 1.5 to 4.5 over 2-second loops visits loops 0 to 2: an event at 1 is reported
    // for 3, and completions for 2 and 4.
    for (int loop = loopAt(*entry, before.value_or(0)); loop <= loopAt(*entry, now); ++loop) {
        const double start = loop * animation.duration;
        for (const KeyedEvent& event : animation.events) {
            if (reached(start + event.time) && onEvent) onEvent(*entry, index, event);
        }
        if (reached((loop + 1) * animation.duration)) {
            ++entry->completions;
            if (onComplete) onComplete(*entry, index, entry->completions);
        }
    }
}

}  // namespace engine
