#pragma once

#include <optional>

#include "game/minigames/ContentMinigameRope/RopeTimes.hpp"
#include "game/minigames/frame/ContentMinigame.hpp"

namespace game {

/// Rope jumping: a tap is a jump, and the first one starts the rope. The client has to be in the
/// air each time it reaches the feet, which it does ever sooner.
class ContentMinigameRope : public ContentMinigame {
public:
    explicit ContentMinigameRope(QVContentStack& stack);

private:
    void onWorkoutStart() override;

    void onTouchEvent(const TouchEvent& event);
    bool canJump() const;
    void jump();

    void startMoveRope();
    void moveRopeUp(Millis time, Action onComplete);
    void moveRopeDown(Millis time, Action onComplete);
    void swingRope(double toY, double midwayScale, Millis time, Action onComplete);

    /// How long before `target` the last jump began, as a share of its time in the air; nothing
    /// when the client had landed by then. A jump after `target` gives less than 0.
    std::optional<double> isJumping(Millis target) const;

    /// Judges a turn whose rope was at the feet at `target`, and tells whether it was cleared.
    bool checkTiming(Millis target);
    void updateTimes();
    void updateScore(double fraction);
    void trip();

    Ref<Character> character_;
    Ref<DisplayObject> rope_;
    RopeTimes times_;

    // On the launch clock, which goes on under the how-to.
    Millis initialTime_{};
    std::optional<Millis> lastJumpTime_;
};

}  // namespace game
