/*
 * Carries a workout from its start through play to the results or back to the client. Starting
 * sets up input, sound and banner before it hands over to onWorkoutStart; stopping halts the
 * characters and calls onWorkoutStop. A workout ends through finish, which shows the results, or
 * through the back key, which skips them. The flag ended_ is shared by these paths, so that the
 * results open once at most and not after a stop.
 */
#include "game/minigames/frame/ContentMinigame.hpp"

#include <nlohmann/json.hpp>

#include "engine/display/Stage.hpp"
#include "engine/input/Touches.hpp"
#include "game/config/QVAudioConfig.hpp"
#include "game/minigames/frame/BonusHolder.hpp"
#include "game/minigames/frame/MinigameStylesheet.hpp"
#include "game/model/CaseManager.hpp"
#include "game/model/FirstPlays.hpp"
#include "game/screens/BehindBlack.hpp"
#include "game/screens/Routes.hpp"
#include "game/ui/BannerHolder.hpp"
#include "game/ui/Character.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "qvlibrary/input/QVTouchLocker.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/widgets/buttons/Buttons.hpp"

namespace game {
namespace {

constexpr Millis kLeavingTime = 200ms;
constexpr double kHeaderHeight = 70;
constexpr double kMatScale = 1.3;
constexpr Vec2 kTutorialButtonInset{36, 35};

}  // namespace

ContentMinigame::ContentMinigame(QVContentStack& stack, Workout workout, Options options)
    : FullScreen(stack),
      info_(minigameInfo(workout)),
      options_(options),
      client_(require<CaseManager>().getCurrentCase()) {
    // Has to precede the first use of the client, which the bonus plate and the characters rely
    // on.
    if (!client_) throw std::logic_error("A workout needs a current client");
    totalBonus_ = add<BonusHolder>(*client_, info_)->totalBonus();
}

Ref<Character> ContentMinigame::addCharacter(Vec2 feet) {
    // The list is how dressCharacters and onStop reach the figures, so one made without this
    // method would be neither dressed nor stopped.
    return characters_.emplace_back(put(make<Character>(client_), feet.x, feet.y));
}

Ref<Character> ContentMinigame::addCharacterOnMat(Vec2 feet) {
    const auto mat = put(newImage(general::sheet.frame("tatame_center")), feet.x, feet.y);
    mat->setScale(kMatScale);
    // The mat goes behind everything already added, not just behind the figure that follows.
    mat->toBack();
    return addCharacter(feet);
}

void ContentMinigame::dressCharacters() {
    // Reaches only the characters added so far; a later one stays without equipment.
    for (const auto& character : characters_) {
        character->addEquipmentsByMinigameType(info_.gadgetType);
    }
}

Bounds ContentMinigame::wholeScreen() {
    return require<QVScreenDimensions>().visible();
}

double ContentMinigame::playTop() {
    return screenTop() + kHeaderHeight;
}

Ref<Rect> ContentMinigame::addTouchSurface(const Bounds& area,
                                           std::function<void(const TouchEvent&)> onTouch) {
    auto surface = add<Rect>(area);
    // Not drawn, but still able to receive touches, which needs the explicit flag below.
    surface->setVisible(false);
    surface->setHitTestable(true);
    surface->touch.add([this, onTouch = std::move(onTouch)](const TouchEvent& event) {
        // While the workout is not active, a touch is still answered with true but does not reach
        // the handler.
        if (active()) onTouch(event);
        return true;
    });
    return surface;
}

void ContentMinigame::addTouchHalves(const std::function<void(Side)>& onPress) {
    for (const Side side : {Side::left, Side::right}) {
        Bounds half = wholeScreen();
        (side == Side::left ? half.xMax : half.xMin) = centerX();
        addTouchSurface(half, [onPress, side](const TouchEvent& event) {
            // Moves and releases are ignored, so a finger counts once, on the side where it came
            // down.
            if (event.phase == TouchPhase::began) onPress(side);
        });
    }
}

void ContentMinigame::addTutorialButton() {
    put(newButton(ButtonParams{.id = "btTutorial",
                               .style = MinigameStylesheet::Tutorial,
                               .onRelease = [this] { tutorialButtonEvent(); }}),
        screenLeft() + kTutorialButtonInset.x, screenTop() + kTutorialButtonInset.y);
}

void ContentMinigame::onStart() {
    addTutorialButton();
    activate();
    showBanner();
    // onDressed follows in the same callback, so an override finds the equipment already on the
    // characters.
    startTimer(0ms, [this] {
        dressCharacters();
        onDressed();
    });
    if (options_.music) require<QVAudio>().playSound(sounds::BGMGame);
    require<QVAudio>().playSound(sounds::MinigameStart);
    require<QVSettings>().write("firstPlay", false);
    onWorkoutStart();

    holdUntilStop(backKey().insertBackKeyListener([this] { backButtonEvent(); }));
    // The how-to waits for the fade to end. It goes through the button's handler, whose check also
    // covers a player who has left during the fade.
    fadeFromBlack([this] {
        if (takeFirstPlay(std::string(info_.howToKey))) tutorialButtonEvent();
    });
}

void ContentMinigame::activate() {
    // The setting belongs to the shared Touches, not to this screen, so onDeactivate has to switch
    // it off again.
    if (options_.multitouch) require<Touches>().setMultitouch(true);
}

void ContentMinigame::onDeactivate() {
    require<Stage>().releaseFocus();
    if (options_.multitouch) require<Touches>().setMultitouch(false);
    if (options_.touchLock) QVTouchLocker::lockGlobalTouch(*this, QVTouchLocker::kContentMargin);
}

void ContentMinigame::onStop() {
    // Also set when the workout is stopped from elsewhere, so a finish still waiting on a timer
    // finds it and does nothing.
    ended_ = true;
    for (const auto& character : characters_) {
        character->stop();
    }
    onWorkoutStop();
}

/// A finger that holds the button keeps its focus past the end, and past the how-to's opening.
void ContentMinigame::tutorialButtonEvent() {
    // Once the workout has stopped, neither the button nor the fade may put a how-to over what
    // follows.
    if (gameObject_state() != LifeState::alive) return;
    contentStack().pushContentAndStart(routes::tutorial,
                                       {.minigameName = std::string(info_.howToKey)});
}

void ContentMinigame::finishAfter(Millis delay) {
    // The workout goes on during the delay, so another finish may come first; the one from this
    // timer then has no effect.
    startTimer(delay, [this] { finish(); });
}

void ContentMinigame::finish() {
    // Reads and sets the flag in one step, before gameObject_stop, so a second or nested call
    // returns here.
    if (std::exchange(ended_, true)) return;
    gameObject_stop();
    require<BannerHolder>().hideAd();
    // With the banner gone, its strip would leave a bare band under the results.
    hideBannerStrip();
    // Points below zero count as none, and the product is rounded down: 7 points at a multiplier
    // of 1.5 are 10. The bonus is handed over separately and is not in that figure. The callback
    // comes long after this call, so it is tied to this object's lifetime.
    contentStack().pushContentAndStart(
        routes::minigameOver, {.minigameType = typeOf(info_.workout),
                               .activityName = std::string(info_.activityName),
                               .activityNumber = workoutNumber(info_.workout),
                               .points = std::floor(std::max(points, 0.0) * info_.scoreMultiplier),
                               .bonus = static_cast<double>(totalBonus_),
                               .callback = lifetime().guard([this] { leaveStack(); })});
}

void ContentMinigame::backButtonEvent() {
    // Stopping first sets ended_, so no results can open while the screen is being left, and the
    // points are dropped.
    gameObject_stop();
    returnToClientScreen(*this, kLeavingTime, [this] { hideBannerStrip(); });
}

void ContentMinigame::leaveStack() {
    hideBannerStrip();
    // finish stops the workout but leaves it on the stack under the results, so it is taken off
    // here, when they call back.
    popOrStopSelf();
}

}  // namespace game
