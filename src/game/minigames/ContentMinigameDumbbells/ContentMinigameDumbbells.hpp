#pragma once

#include "game/minigames/beat/BeatMinigame.hpp"

namespace game {

/// Dumbbells: each silhouette asks for the buttons of its raised arms to be held, and no other.
class ContentMinigameDumbbells : public BeatMinigame {
public:
    explicit ContentMinigameDumbbells(QVContentStack& stack);

private:
    void onWorkoutStart() override;
    bool judge(const BeatPose& pose) override;
    void onLastMiss() override;

    void buttonEvent(Side side, TouchPhase phase);
    void raiseArm(Side side);
    void dropArm(Side side);
    void setForearmTimeScale(Side side, double timeScale);
    void showTargetEffect(bool matched);
    void hideButtons();

    Ref<WidgetButton> leftButton_;
    Ref<WidgetButton> rightButton_;
    bool beganLeftButtonTouch_ = false;
    bool beganRightButtonTouch_ = false;
};

}  // namespace game
