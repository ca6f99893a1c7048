#pragma once

#include <functional>
#include <vector>

#include "engine/display/Shapes.hpp"
#include "game/minigames/frame/Side.hpp"
#include "game/model/MinigameData.hpp"
#include "game/screens/FullScreen.hpp"

namespace game {

class Case;
class Character;

/// The frame of the nine workouts. It shows the current client's gadget bonus, the how-to button
/// and the banner, fades in, opens the how-to on the first play, leaves on the back key, and hands
/// the score to the result screen. A workout builds its scene and counts `points`:
///
///     ContentMinigameClap::ContentMinigameClap(QVContentStack& stack)
///         : ContentMinigame(stack, Workout::clap, {.multitouch = true}) {
///         character_ = addCharacterOnMat({centerX(), centerY() + 150});
///         addTouchHalves([this](Side) { ++points; });
///     }
///
///     void ContentMinigameClap::onWorkoutStart() { finishAfter(10s); }
///
/// Its timers and tweens stand still under the how-to; for the rest there are `onPause` and
/// `onResume`. `deactivate` turns the input off before the end, and leaves the back key on.
class ContentMinigame : public FullScreen {
public:
    /// Where a workout departs from the others.
    struct Options {
        bool music = true;
        bool multitouch = false;
        bool touchLock = true;  ///< Whether the screen is made touch-proof when its input goes off.
    };

protected:
    ContentMinigame(QVContentStack& stack, Workout workout, Options options);

    /// Runs at the start, before the fade-in: the place for animations, timers and frame handlers.
    virtual void onWorkoutStart() = 0;

    /// Runs a frame after the start, when the figures have put their gadgets on.
    virtual void onDressed() {}

    /// Runs at the finish and on the back key alike, when the input is off and the figures stand.
    virtual void onWorkoutStop() {}

    /// Stops the workout and opens its result. Does nothing once it has stopped.
    void finish();

    /// The back key in the meantime leaves without a result.
    void finishAfter(Millis delay);

    const Case& client() const { return *client_; }

    /// A figure of the client, which the frame dresses and stops.
    Ref<Character> addCharacter(Vec2 feet);

    /// As `addCharacter`, with a mat that lies behind everything.
    Ref<Character> addCharacterOnMat(Vec2 feet);

    /// Puts the gadgets of the workout on every figure.
    void dressCharacters();

    /// An unseen rectangle that takes every touch on it while the input is on.
    Ref<Rect> addTouchSurface(const Bounds& area, std::function<void(const TouchEvent&)> onTouch);

    /// Two surfaces that split the screen, and tell of each finger that comes down.
    void addTouchHalves(const std::function<void(Side)>& onPress);

    static Bounds wholeScreen();

    /// The highest edge that the bonus and the how-to button leave free.
    static double playTop();

    /// As the play counts them. The result gets their whole part after the workout's factor, and
    /// never less than 0.
    double points = 0;

private:
    void onStart() final;
    void onStop() final;
    void onDeactivate() final;

    void activate();
    void addTutorialButton();
    void tutorialButtonEvent();
    void backButtonEvent();
    void leaveStack();

    const MinigameInfo& info_;
    Options options_;
    Ref<Case> client_;
    int totalBonus_ = 0;
    std::vector<Ref<Character>> characters_;
    bool ended_ = false;
};

}  // namespace game
