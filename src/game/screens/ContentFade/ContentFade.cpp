/*
 * Covers the screen with black and fades it in two legs: to `fadeInAlpha` on start, then to
 * `fadeOutAlpha` through `finish`. The stack is locked during both legs, and each ends in its own
 * callback. The two derived classes only preset the parameters so that one leg takes no time.
 */
#include "game/screens/ContentFade/ContentFade.hpp"

#include "game/ui/Colors.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "qvlibrary/style/Background.hpp"

namespace game {
namespace {

BackgroundStyle FadeOverlay() {
    return {.color = Colors::Black, .width = screenWidth(), .height = screenHeight()};
}

FadeParams startingBlack(FadeParams params) {
    params.initialAlpha = 1;
    params.fadeInAlpha = 1;
    params.fadeInTime.reset();
    return params;
}

FadeParams endingBlack(FadeParams params) {
    params.fadeOutAlpha = 1;
    params.fadeOutTime.reset();
    return params;
}

}  // namespace

ContentFade::ContentFade(QVContentStack& stack, FadeParams params)
    : QVContent(stack), params_(std::move(params)) {
    put(newBackground({.style = FadeOverlay()}), centerX(), centerY());
    setAlpha(params_.initialAlpha);
}

void ContentFade::onStart() {
    lockStack();
    // The empty listener takes the back key for itself until `leave` disconnects it.
    backKeyListener_ = backKey().insertBackKeyListener([] {});
    fadeTo(params_.fadeInAlpha, params_.fadeInTime, [this] {
        unlockStack();
        callIfSet(params_.onFadeIn);
        finish();
    });
}

void ContentFade::finish() {
    // The `onFadeIn` callback may already have called `finish`. The call that follows it then
    // stops here, so the second leg and `onFadeOut` run once.
    if (!active()) return;
    deactivate();
    lockStack();
    fadeTo(params_.fadeOutAlpha, params_.fadeOutTime, [this] { leave(); });
}

void ContentFade::fadeTo(double alpha, std::optional<Millis> time, Action then) {
    const auto arrive = [this, alpha, then = std::move(then)] {
        setAlpha(alpha);
        then();
    };
    if (time) {
        transitionTo(*this, {.alpha = alpha, .time = *time, .onComplete = arrive});
    } else {
        // A leg without a time still goes through the timer, so both kinds of leg arrive by way of
        // a callback.
        startTimer(0ms, arrive);
    }
}

void ContentFade::leave() {
    // With `keepAlive` the overlay stays on the stack at its last alpha. `onFadeOut` comes at the
    // end, when the stack is unlocked and the back key released, so it can open another screen.
    if (!params_.keepAlive) popOrStopSelf();
    unlockStack();
    backKeyListener_.disconnect();
    callIfSet(params_.onFadeOut);
}

ContentFadeFromBlack::ContentFadeFromBlack(QVContentStack& stack, FadeParams params)
    : ContentFade(stack, startingBlack(std::move(params))) {}

ContentFadeToBlack::ContentFadeToBlack(QVContentStack& stack, FadeParams params)
    : ContentFade(stack, endingBlack(std::move(params))) {}

}  // namespace game
