/*
 * Adds announcements to an emitter by means of timers: one for its duration, then one for the life
 * of its last particles. With a duration of 2 seconds and a lifespan of 1.5, "stopped" comes at 2
 * and "ended" at 3.5.
 */
#include "qvlibrary/effects/QVEmitter.hpp"

namespace qv {

void QVEmitter::start() {
    // A negative duration sets no timer, and a repeated start, as from `resume`, doesn't set a
    // second one.
    if (params().duration >= 0 && started_ != true) {
        startTimer("emitterDuration", Seconds{params().duration}, [this] { announceStop(); });
    }
    started_ = true;
    Emitter::start();
}

void QVEmitter::stop() {
    // Must precede `announceStop`, whose own timer would otherwise be cancelled.
    stopAllTimers();
    if (started_ == true) {
        started_ = false;
        announceStop();
    }
    Emitter::stop();
}

void QVEmitter::pause() {
    pauseAllTimers();
    Emitter::pause();
}

void QVEmitter::resume() {
    resumeAllTimers();
    if (started_ == true) start();
}

void QVEmitter::addOnCompleteToEmmiter(OnComplete params) {
    onComplete_.push_back(std::move(params));
}

void QVEmitter::onFinalize() {
    stopAllTimers();
    Emitter::onFinalize();
}

void QVEmitter::announceStop() {
    if (!isLive()) return;
    post(EmitterEvent::Phase::stopped);

    startTimer(lifespan_, [this] {
        if (!isLive()) return;
        post(EmitterEvent::Phase::ended);
        // Taken out first, so each callback serves one end.
        for (const auto& [callback, keepAlive] : std::exchange(onComplete_, {})) {
            callIfSet(callback);
            if (!keepAlive) removeSelf();
        }
        started_ = false;
    });
}

void QVEmitter::post(EmitterEvent::Phase phase) {
    emitter.emit({phase, this});
}

}  // namespace qv
