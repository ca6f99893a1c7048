/*
 * Runs one step: the clock moves first, so the posted actions, events, timers and tweens after it
 * share one time.
 */
#include "engine/time/Frames.hpp"

#include "engine/base/Guarded.hpp"
#include "engine/time/Clocks.hpp"
#include "engine/time/Timers.hpp"
#include "engine/time/Tweens.hpp"

namespace engine {

void Frames::step() {
    ++count_;
    require<LaunchClock>().advance(kStep);

    // The list is emptied first, so an action posted meanwhile waits for the next step.
    for (const Action& action : std::exchange(posted_, {})) {
        guarded(action);
    }
    input.emit();
    enterFrame.emit({launchTime(), count_});
    require<Timers>().update();
    require<Tweens>().update();
    simulate.emit();
    exitFrame.emit();
    release.emit();
}

}  // namespace engine
