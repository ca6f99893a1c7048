#pragma once

#include "engine/physics/Joints.hpp"
#include "game/minigames/frame/ContentMinigame.hpp"

namespace game {

class TiltMeter;

/// The barbell: the lifter's upper half is hinged on the hips and topples unless the two buttons
/// push it back. The more upright it is, the more it scores.
class ContentMinigameBarbell : public ContentMinigame {
public:
    explicit ContentMinigameBarbell(QVContentStack& stack);

private:
    void onWorkoutStart() override;
    void onDressed() override;
    void onWorkoutStop() override;
    void onPause() override;
    void onResume() override;

    void addLifter();
    void addControls();
    void addBodies();

    /// In degrees, clockwise.
    double tilt() const;

    void push(Side side);
    void disturb();
    void checkLoss();

    Ref<Character> characterUpperBody_;
    Ref<Character> characterLowerBody_;
    Ref<TiltMeter> meter_;
    std::vector<Ref<WidgetButton>> buttons_;
    std::optional<Body> upperBody_;
    std::optional<Body> lowerBody_;
    std::optional<PivotJoint> hips_;
};

}  // namespace game
