#pragma once

#include "game/minigames/beat/BeatMinigame.hpp"
#include "qvlibrary/input/QVGestureRecognizer.hpp"

namespace game {

/// Aerobics: each arrow asks for a swipe its way. The last gesture since the arrow before counts.
class ContentMinigameAerobics : public BeatMinigame {
public:
    explicit ContentMinigameAerobics(QVContentStack& stack);

private:
    void onWorkoutStart() override;
    void onWorkoutStop() override;
    bool judge(const BeatPose& pose) override;
    void setTargetPose(const BeatPose& pose) override;
    void onLastMiss() override;

    void onGesture(Gesture gesture);

    std::optional<QVGestureRecognizer> gestureRecognizer_;
    std::optional<Gesture> input_;
};

}  // namespace game
