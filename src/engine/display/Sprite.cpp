/*
 * Plays sequences of a sheet's frames on the simulation's steps. Time gathers step by step and is
 * spent one beat at a time, where a beat is a place in the loop and may map back to an earlier
 * frame when the sequence bounces. Each beat updates the picture and the progress before its event
 * goes out, so listeners see the new state and may pause, replay or switch the sequence.
 */
#include "engine/display/Sprite.hpp"

#include <fmt/format.h>

#include "engine/time/Frames.hpp"

namespace engine {

Sprite::Sprite(const Ref<const ImageSheet>& sheet, std::vector<SpriteSequence> sequences)
    : Image(sheet, 0), sequences_(std::move(sequences)) {
    if (sequences_.empty()) sequences_.push_back({.frames = {0}});
    for (const SpriteSequence& sequence : sequences_) {
        if (sequence.frames.empty()) {
            throw std::invalid_argument(
                fmt::format("the sequence {} of {} has no frames", sequence.name, sheet->file()));
        }
        for (const int index : sequence.frames) {
            sheet->frame(index);
        }
    }
    showBeat(0);
}

bool Sprite::hasSequence(std::string_view name) const {
    return std::ranges::count(sequences_, name, &SpriteSequence::name) > 0;
}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sequences_, name, &SpriteSequence::name);
    if (found == sequences_.end()) {
        throw std::out_of_range(
            fmt::format("the sprite of {} has no sequence {}", sheet()->file(), name));
    }
    pause();
    sequence_ = found - sequences_.begin();
    // Fresh progress also clears `began`, so the next play announces itself again.
    progress_ = {};
    showBeat(0);
}

void Sprite::play() {
    if (isPlaying() || isReleased()) return;
    // Only a finished sequence starts over; a paused one goes on from its beat.
    if (progress_.ended) {
        progress_ = {};
        showBeat(0);
    }
    stepping_ = require<Frames>().simulate.listen([this] { advance(); });
}

void Sprite::onFinalize() {
    pause();
    sprite.clear();
}

bool Sprite::bounces() const {
    return current().loopDirection == SpriteSequence::Direction::bounce && numFrames() > 1;
}

int Sprite::frameAt(int beat) const {
    // Beats past the last frame walk back: with 4 frames, beats 4 and 5 show positions 2 and 1.
    return beat < numFrames() ? beat : 2 * (numFrames() - 1) - beat;
}

void Sprite::showBeat(int beat) {
    progress_.beat = beat;
    showFrame(current().frames[frameAt(beat)]);
}

void Sprite::advance() {
    // A listener may let go of the last other reference while this method is still running.
    const auto keepAlive = ref();
    progress_.shown += kStep * timeScale_;
    if (!std::exchange(progress_.began, true)) sprite.emit({SpriteEvent::Phase::began});

    // A listener may pause the sprite or change its sequence.
    while (isPlaying()) {
        // `time` covers one pass over the frames: 1000 ms over 4 frames is 250 ms each. Without a
        // time, each frame lasts one step.
        const Millis frameTime = current().time > 0ms ? current().time / numFrames() : kStep;
        if (!hasReached(progress_.shown, frameTime)) break;
        // The remainder is carried over, so frame times that are no multiple of the step do not
        // drift, and a long step can pass several beats.
        progress_.shown -= frameTime;
        sprite.emit({nextBeat()});
    }
}

SpriteEvent::Phase Sprite::nextBeat() {
    using Phase = SpriteEvent::Phase;
    const int beat = progress_.beat + 1;
    // A bouncing loop of 4 frames has 6 beats, since neither end is shown twice; the turn is at
    // beat 3.
    if (beat < (bounces() ? 2 * (numFrames() - 1) : numFrames())) {
        showBeat(beat);
        return bounces() && beat == numFrames() - 1 ? Phase::bounce : Phase::next;
    }
    // The count is at least 1 here, so a `loopCount` of 0 never matches and the sequence repeats
    // without end.
    progress_.ended = ++progress_.loops == current().loopCount;
    // At its end a bouncing sequence returns to its first frame, while a plain one rests on its
    // last.
    if (bounces() || !progress_.ended) showBeat(0);
    if (!progress_.ended) return Phase::loop;
    // Pausing before the `ended` event lets a listener call `play` at once, which would do nothing
    // while still playing.
    pause();
    return Phase::ended;
}

}  // namespace engine
