#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/skeleton/Animation.hpp"
#include "engine/skeleton/MixTable.hpp"

namespace engine {

/// One playing of an animation on a track. Times are in seconds.
struct TrackEntry {
    const Animation* animation = nullptr;
    bool loop = false;
    double time = 0;                 ///< Since its start; it goes on growing over loops.
    std::optional<double> lastTime;  ///< The time that was applied last.
    int completions = 0;

    /// The moment of the animation that `time` stands for.
    double animationTime() const;
};

/// Plays animations on numbered tracks. Higher tracks are applied later, and so win.
///
/// The callbacks may set, queue and clear animations of the same state. The state itself and the
/// data its animations come from must outlive the call that runs them.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const MixTable> mixes = std::make_shared<MixTable>());

    /// An animation became current on a track.
    std::function<void(const TrackEntry&, int track)> onStart;
    /// It was replaced or cleared, or, not looping, it completed in the step before.
    std::function<void(const TrackEntry&, int track)> onEnd;
    /// It reached its end, playing forwards; a looping one does so at each loop.
    std::function<void(const TrackEntry&, int track, int loopCount)> onComplete;
    /// It passed a keyed event, playing forwards.
    std::function<void(const TrackEntry&, int track, const KeyedEvent&)> onEvent;

    /// Replaces the track's animation at once and drops what was queued behind it.
    void setAnimation(int track, const Animation& animation, bool loop);

    /// Plays the animation when the last one on the track ends, less the mix duration between the
    /// two. A looping one ends with the loop it is in. On an empty track it starts at once.
    void addAnimation(int track, const Animation& animation, bool loop);

    void clearTrack(int track);
    void clearTracks();

    /// Null on an empty track.
    const TrackEntry* current(int track) const;

    /// Moves time on, or back: an animation that does not loop then waits at its start.
    void update(double seconds);

    /// Poses the skeleton, and reports the events and completions since the last call.
    void apply(Skeleton& skeleton);

private:
    using Entry = std::shared_ptr<TrackEntry>;

    struct Queued {
        Entry entry;
        double startsAt;  ///< In the time of the entry before it.
    };
    struct Track {
        Entry current;
        std::deque<Queued> queue;
        Entry fading;  ///< The entry that `current` is being mixed in from.
        double mixTime = 0;
        double mixDuration = 0;
    };

    void replaceCurrent(int index, const Entry& entry);
    void updateTrack(int index, double seconds);
    void report(int index, const Entry& entry);

    std::shared_ptr<const MixTable> mixes_;
    std::map<int, Track> tracks_;  ///< Never shrinks, so callbacks cannot upset a walk over it.
};

}  // namespace engine
