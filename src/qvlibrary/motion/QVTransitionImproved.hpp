#pragma once

#include "qvlibrary/motion/TransitionHandle.hpp"

namespace qv {

/// The library's own tween engine: it runs in the frame event, and adds loops, fraction listeners,
/// time scales, curves, velocities and joint targets to what the engine's tweens offer. A tween
/// whose hooks capture `this` is handed to the `ImprovedTransitionControls` of that object.
class QVTransitionImproved {
public:
    QVTransitionImproved();

    /// The start values are read now; nothing changes before the first frame after the delay.
    Ref<TransitionHandle> to(const TransitionTarget& target, TransitionParams params);

    /// Jumps to the values, and tweens back to the present ones.
    Ref<TransitionHandle> from(const TransitionTarget& target, TransitionParams params);

    // Each goes from the newest tween to the oldest.
    void cancelAll() { forEachFromNewest(&TransitionHandle::cancel); }
    void pauseAll() { forEachFromNewest(&TransitionHandle::pause); }
    void resumeAll() { forEachFromNewest(&TransitionHandle::resume); }

private:
    void enterFrame(Millis time);
    void forEachFromNewest(void (TransitionHandle::*operation)());

    std::vector<Ref<TransitionHandle>> transitionStack_;
    Connection frames_;
};

inline QVTransitionImproved& ownTweens() {
    return require<QVTransitionImproved>();
}

}  // namespace qv
