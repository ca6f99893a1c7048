/*
 * Two corner buttons raise and lower the character's arms, and the flags that record which buttons
 * are held decide whether a pose is matched. The touch handler changes flag and arm together,
 * whereas judging reads only the flags, so an arm still on its way up already counts. After the
 * last miss the buttons fade out before the workout finishes.
 */
#include "game/minigames/ContentMinigameDumbbells/ContentMinigameDumbbells.hpp"

#include "game/minigames/ContentMinigameDumbbells/ContentMinigameDumbbellsData.hpp"
#include "game/minigames/ContentMinigameDumbbells/ContentMinigameDumbbellsStylesheet.hpp"
#include "game/minigames/frame/CornerButton.hpp"
#include "game/ui/Character.hpp"
#include "qvlibrary/core/display/ImageSheets.hpp"
#include "qvlibrary/core/display/Sprites.hpp"

namespace game {
namespace {

using namespace ContentMinigameDumbbellsStylesheet;

constexpr double kArmTimeScale = 1.8;
constexpr Millis kButtonsFadeTime = 1500ms;

}  // namespace

ContentMinigameDumbbells::ContentMinigameDumbbells(QVContentStack& stack)
    : BeatMinigame(stack, Workout::dumbbells, ContentMinigameDumbbellsData::beat, sheet,
                   "empty_slot") {
    const auto onTouch = std::bind_front(&ContentMinigameDumbbells::buttonEvent, this);
    leftButton_ = put(newCornerButton(Side::left, LiftLeft, onTouch));
    rightButton_ = put(newCornerButton(Side::right, LiftRight, onTouch));
}

void ContentMinigameDumbbells::onWorkoutStart() {
    BeatMinigame::onWorkoutStart();
    character().skeleton()->setAnimationByName("dumbbells_idle", true);
}

void ContentMinigameDumbbells::buttonEvent(Side side, TouchPhase phase) {
    bool& held = side == Side::left ? beganLeftButtonTouch_ : beganRightButtonTouch_;
    if (phase == TouchPhase::began) {
        held = true;
        raiseArm(side);
    } else if (phase != TouchPhase::moved && std::exchange(held, false)) {
        dropArm(side);
    }
}

void ContentMinigameDumbbells::raiseArm(Side side) {
    // An early drop leaves the forearm's time scale at -1.8, so it is made positive again before
    // the raise.
    setForearmTimeScale(side, kArmTimeScale);
    side == Side::left ? character().raiseLeftArm() : character().raiseRightArm();
}

/// A raise that has not got to the top runs back from where it is.
void ContentMinigameDumbbells::dropArm(Side side) {
    Character& figure = character();
    if (side == Side::left && figure.finishedRaisingLeftArm()) return figure.lowerLeftArm();
    if (side == Side::right && figure.finishedRaisingRightArm()) return figure.lowerRightArm();
    setForearmTimeScale(side, -kArmTimeScale);
}

void ContentMinigameDumbbells::setForearmTimeScale(Side side, double timeScale) {
    const auto& forearm =
        side == Side::left ? character().leftForearm() : character().rightForearm();
    // The forearm can be empty, and then there is no time scale to set.
    if (forearm) forearm->timeScale = timeScale;
}

bool ContentMinigameDumbbells::judge(const BeatPose& pose) {
    // Both sides must agree: if only left is asked for, holding both buttons fails, and a pose
    // with neither needs both released. The flags stay as they are, so a button kept down counts
    // for the next pose too.
    const bool matched = pose.left == beganLeftButtonTouch_ && pose.right == beganRightButtonTouch_;
    showTargetEffect(matched);
    return matched;
}

void ContentMinigameDumbbells::showTargetEffect(bool matched) {
    const auto frames =
        frameIndexesFromImageSheetByFormat(*sheet.info(), matched ? "success0%d" : "fail%d", 1, 4);
    const auto effect = put(newSprite(sheet.load(), {{"effect", frames, 200ms, Repeat::once}}));
    effect->setPosition(targetPlace());
    // The animation plays once instead of looping, so it reaches the ended phase that removes the
    // sprite.
    addSelfRemoveToSprite(*effect, SpriteEvent::Phase::ended);
    effect->play();
}

void ContentMinigameDumbbells::onLastMiss() {
    hideButtons();
    // The finish comes after 2000 ms, half a second after the buttons have faded out.
    finishAfter(kButtonsFadeTime + 500ms);
}

void ContentMinigameDumbbells::hideButtons() {
    for (const auto& button : {leftButton_, rightButton_}) {
        // A finger may still be on a button at the last miss, so focus is given up before the
        // button is disabled.
        button->loseFocus();
        button->setEnabled(false);
        transitionTo(button, {.alpha = 0, .time = kButtonsFadeTime});
    }
}

}  // namespace game
