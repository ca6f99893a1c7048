#pragma once

#include <optional>

#include "engine/audio/AudioSource.hpp"
#include "game/minigames/pace/PaceMinigame.hpp"

namespace game {

class Bike;

/// Cycling: a finger that circles the pedals anticlockwise pushes the pace bar up, step by step.
class ContentMinigamePedal : public PaceMinigame {
public:
    explicit ContentMinigamePedal(QVContentStack& stack);

private:
    void onWorkoutStart() override;
    void onWorkoutStop() override;
    void showPace(double value) override;

    void touchRectEventListener(const TouchEvent& event);
    void dragTo(Vec2 point);

    Vec2 pedalsCenter_;
    Ref<Bike> bike_;
    Ref<Character> character_;
    std::optional<Vec2> lastPoint_;  ///< Of the last step. It outlives the touch that made it.
    AudioSource cyclingLoop_;
};

}  // namespace game
