#pragma once

#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/TimerControls.hpp"

namespace qv {

/// The signals that drive entities; a game that uses entities names them.
struct EntitySignals {
    Signal<> pause;
    Signal<> resume;
    Signal<> restart;
    Signal<> gameOver;
    Signal<> exitGame;
};

/// An older, simpler life cycle than `QVGameObject`, with no states and no children. `Tweening` is
/// the set of tween controls that pauses and ends with it, normally those of the own tween engine.
template <class Tweening>
class QVEntity : public TimerControls, public Tweening {
public:
    explicit QVEntity(EntitySignals signals) : signals_(std::move(signals)) {}
    virtual ~QVEntity() = default;

    void init() {
        if (finished_ || initialized_) return;
        QVNotification& bus = sharedBus();
        listeners_ += bus.listen(signals_.pause, [this] { doPause(); });
        listeners_ += bus.listen(signals_.resume, [this] { resume(); });
        listeners_ += bus.listen(signals_.restart, [this] { restart(); });
        listeners_ += bus.listen(signals_.gameOver, [this] { finish(); });
        listeners_ += bus.listen(signals_.exitGame, [this] { finish(); });
        onInit();
        initialized_ = true;
    }

    void doPause() {
        pauseAllTimers();
        this->pauseAllTransitions();
        onPause();
    }

    void resume() {
        resumeAllTimers();
        this->resumeAllTransitions();
        onResume();
    }

    void finish() {
        if (finished_) return;
        stopAllTimers();
        this->cancelAllTransitions();
        listeners_.clear();
        onFinish();
        finished_ = true;
    }

    bool initialized() const { return initialized_; }
    bool finished() const { return finished_; }

protected:
    virtual void onInit() {}
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onFinish() {}

private:
    void restart() {
        finish();
        initialized_ = false;
        finished_ = false;
        init();
    }

    EntitySignals signals_;
    Connections listeners_;
    bool initialized_ = false;
    bool finished_ = false;
};

}  // namespace qv
