/*
 * Each swipe is stored as the latest input and makes the character dance at once; judging later
 * compares the stored swipe with the one the arrow asks for. One table ties a direction's pose
 * flag, gesture, target picture and dance together, so the three uses of it cannot disagree. The
 * recognizer runs from construction until the workout stops.
 */
#include "game/minigames/ContentMinigameAerobics/ContentMinigameAerobics.hpp"

#include "game/minigames/ContentMinigameAerobics/ContentMinigameAerobicsData.hpp"
#include "game/ui/Character.hpp"
#include "game/ui/GeneralStylesheet.hpp"

namespace game {
namespace {

const SpriteSheet kSheet =
    sheetIn(minigameAerobicsContentResourcesFolder, "ContentMinigameAerobics");

/// All that goes with one direction.
struct DanceStep {
    bool BeatPose::*direction;
    Gesture swipe;
    std::string_view target;
    void (Character::*dance)(bool loop);
};

constexpr std::array<DanceStep, 4> kDanceSteps{{
    {&BeatPose::left, kGestureSwipeLeft, "arrow_marker_left", &Character::aerobicLeft},
    {&BeatPose::right, kGestureSwipeRight, "arrow_marker_right", &Character::aerobicRight},
    {&BeatPose::up, kGestureSwipeUp, "arrow_marker_up", &Character::aerobicUp},
    {&BeatPose::down, kGestureSwipeDown, "arrow_marker_down", &Character::aerobicDown},
}};

// Takes the first step whose flag is set and dereferences it unchecked, so a pose must have at
// least one direction.
const DanceStep& stepFor(const BeatPose& arrow) {
    return *std::ranges::find_if(kDanceSteps,
                                 [&](const DanceStep& step) { return arrow.*step.direction; });
}

}  // namespace

ContentMinigameAerobics::ContentMinigameAerobics(QVContentStack& stack)
    : BeatMinigame(stack, Workout::aerobics, ContentMinigameAerobicsData::beat, kSheet,
                   kDanceSteps.front().target) {
    const auto surface = add<Rect>(wholeScreen());
    surface->setVisible(false);
    surface->setHitTestable(true);
    surface->toBack();
    gestureRecognizer_.emplace(QVGestureRecognizer::Params{
        .group = surface, .parentGroup = surface, .callback = [this](Gesture gesture, auto&&...) {
            onGesture(gesture);
        }});
    gestureRecognizer_->start();
}

void ContentMinigameAerobics::onWorkoutStart() {
    BeatMinigame::onWorkoutStart();
    character().aerobicIdle(true);
}

void ContentMinigameAerobics::onWorkoutStop() {
    BeatMinigame::onWorkoutStop();
    gestureRecognizer_->stop();
}

void ContentMinigameAerobics::onGesture(Gesture gesture) {
    // Any gesture replaces the one before, even one that has no row in the table and starts no
    // dance.
    input_ = gesture;
    const auto* step = std::ranges::find(kDanceSteps, gesture, &DanceStep::swipe);
    if (step != kDanceSteps.end()) (character().*step->dance)(false);
}

bool ContentMinigameAerobics::judge(const BeatPose& pose) {
    // Reading the input also clears it, so one swipe cannot answer two arrows. With no swipe since
    // the last judgement, the empty optional equals no gesture and the result is false.
    return std::exchange(input_, std::nullopt) == stepFor(pose).swipe;
}

void ContentMinigameAerobics::setTargetPose(const BeatPose& pose) {
    showTarget(stepFor(pose).target);
}

void ContentMinigameAerobics::onLastMiss() {
    finishAfter(500ms);
}

}  // namespace game
