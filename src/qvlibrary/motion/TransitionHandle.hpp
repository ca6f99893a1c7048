#pragma once

#include "qvlibrary/motion/TransitionTarget.hpp"

namespace qv {

/// One tween of the own engine, which holds it while it runs. It ends once, completed or
/// cancelled, and every call after that changes nothing.
class TransitionHandle {
public:
    TransitionHandle(TransitionTarget target, TransitionParams params);

    double timeScale = 1;  ///< Multiplies the time that passes from now on.

    void pause() { active_ = false; }
    void resume() { active_ = true; }

    /// Leaves the values where they are, and runs `onStop` and `onCancel`.
    void cancel();

    /// Jumps to the end values, and runs `onStop` and `onComplete`.
    void complete();

    /// Ends it without a word: for an owner that is going.
    void abandon() { ended_ = silenced_ = true; }

    /// False while it is paused.
    bool isActive() const { return active_; }
    bool hasEnded() const { return ended_; }

    /// Moves it on to a frame's time.
    void enterFrame(Millis frameTime);

private:
    struct Track {
        std::function<void(double)> set;
        double start;
        double end;
    };

    struct Fraction : FractionListener {
        bool used = false;
    };

    void step(Millis elapsed);
    void loop();
    void revert();
    void fireFractions(double upTo);
    void followCurves(Millis elapsed);
    void end(const Action& lastWord);

    TransitionTarget target_;
    TransitionParams params_;
    std::vector<Track> tracks_;
    std::vector<Fraction> fractions_;
    easing::Curve easing_;
    easing::Curve easingBounce_;
    Millis prevTime_;
    Millis timePassed_{};
    bool active_ = true;
    bool ended_ = false;
    bool silenced_ = false;
};

}  // namespace qv
