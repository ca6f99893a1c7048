#pragma once

#include "engine/display/Sprite.hpp"
#include "game/minigames/pace/PaceMinigame.hpp"

namespace game {

class TapHint;

/// Running on the treadmill: each tap on the other half of the screen pushes the pace bar up.
class ContentMinigameRun : public PaceMinigame {
public:
    explicit ContentMinigameRun(QVContentStack& stack);

private:
    void onWorkoutStart() override;
    void onWorkoutStop() override;
    void showPace(double value) override;

    void addTreadmill(Vec2 place);
    void buttonEvent(Side side);

    Ref<Sprite> treadmillLight_;
    Ref<Character> character_;
    Ref<TapHint> pressImage_;
};

}  // namespace game
