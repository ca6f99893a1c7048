#pragma once

#include "engine/physics/Body.hpp"
#include "game/minigames/frame/ContentMinigame.hpp"

namespace game {

class HoopBand;
class TapHint;

/// The hula hoop: taps on the two halves in turn kick the hoop up against its weight. The workout
/// runs from the first tap until the hoop leaves the band.
class ContentMinigameHulaHoop : public ContentMinigame {
public:
    explicit ContentMinigameHulaHoop(QVContentStack& stack);

private:
    void onWorkoutStart() override;
    void onWorkoutStop() override;
    void onPause() override;
    void onResume() override;

    void addHoop();
    void addFloor();
    void swingTo(Side side);
    void buttonEvent(Side side);
    void letHoopFall();
    void checkLoss();

    Ref<HoopBand> band_;
    Ref<Character> character_;
    Ref<DisplayObject> hoop_;  ///< Behind the figure.
    Ref<TapHint> pressImage_;
    std::optional<Body> hoopBody_;
    std::optional<Body> floorBody_;
    double hulahoopUpValue_ = -80;
    bool firstTouch_ = false;
};

}  // namespace game
