/*
 * Changes screens while a black fade hides the stack. `leaveBehindBlack` pushes the fade, which on
 * black runs the caller's action and then takes the contents off through `leaveUnder`.
 * `returnToClientScreen` fills in both actions for the way back from a workout. The action for the
 * fade-out is not tied to the lifetime of `leaving`, so it must not use it.
 */
#include "game/screens/BehindBlack.hpp"

#include <memory>
#include <vector>

#include "game/config/QVAudioConfig.hpp"
#include "game/screens/Routes.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"

namespace game {
namespace {

void leaveUnder(QVContent& leaving, const QVContent* fade) {
    QVContentStack& stack = leaving.contentStack();
    const auto ownPlace = stack.getIndexOfContent(leaving);
    if (!ownPlace) return;

    // The contents are collected before the first one goes, since each removal would shift the
    // places still to be read.
    std::vector<Ref<QVContent>> above;
    for (int place = stack.getAmountContents(); place >= *ownPlace; --place) {
        above.push_back(stack.peekContent(place));
    }
    for (const auto& content : above) {
        if (content.get() != fade) content->popOrStopSelf();
    }
}

}  // namespace

void leaveBehindBlack(QVContent& leaving, Millis fadeTime, Action onBlack, Action afterwards) {
    // The fade that calls back is on the stack, so the stack is there when `leaving` is not.
    const auto fade = std::make_shared<std::weak_ptr<QVContent>>();
    // The fade does not exist yet when its callback is built, so the callback holds a shared slot
    // that is filled after the push. The slot is weak, so the fade is not kept alive by its own
    // callback.
    const auto onFadeIn = [&leaving, fade, onBlack = std::move(onBlack)] {
        callIfSet(onBlack);
        leaveUnder(leaving, fade->lock().get());
    };
    *fade = leaving.contentStack().pushContentAndStart(
        routes::fadeToBlack, {.fadeInTime = fadeTime,
                              .onFadeIn = leaving.lifetime().guard(onFadeIn),
                              .onFadeOut = std::move(afterwards)});
}

void returnToClientScreen(QVContent& leaving, Millis fadeTime, Action onBlack) {
    const auto stopWorkoutMusic = [onBlack = std::move(onBlack)] {
        require<QVAudio>().stopSound(sounds::BGMGame);
        callIfSet(onBlack);
    };
    const auto openClientScreen = [&stack = leaving.contentStack()] {
        require<QVAudio>().playSound(sounds::BGMMenu);
        stack.pushContentAndStart(routes::clientManager);
    };
    leaveBehindBlack(leaving, fadeTime, stopWorkoutMusic, openClientScreen);
}

}  // namespace game
