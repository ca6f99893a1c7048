#pragma once

#include "game/minigames/frame/ContentMinigame.hpp"
#include "game/minigames/frame/Praise.hpp"

namespace game {

class LiftBands;

/// Lifting: the weight rises while a finger is down, and has to be let go inside the bands, which
/// narrow with every lift. Until the first score a miss is forgiven; after that it is the end.
class ContentMinigameWeight : public ContentMinigame {
public:
    explicit ContentMinigameWeight(QVContentStack& stack);

private:
    void onWorkoutStart() override;

    void onTouchEvent(const TouchEvent& event);
    double weightY() const;
    void lift();
    void release();
    void checkPosition(double y);
    void updateScore(Praise praise);
    void updateSpeed();
    void miss();

    Ref<Character> character_;
    Ref<LiftBands> bands_;
    double currentTimeScale_ = 0.515;
    bool beganTouch_ = false;
    bool firstLift_ = true;
};

}  // namespace game
