/*
 * Sets up the shared outcome screen for a completed case and adds a rising character, confetti and
 * a way on to the history.
 */
#include "game/screens/ContentCaseSuccess/ContentCaseSuccess.hpp"

#include "game/config/QVAudioConfig.hpp"
#include "game/ui/Character.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/effects/QVParticleLoader.hpp"

namespace game {

ContentCaseSuccess::ContentCaseSuccess(QVContentStack& stack, const CaseOutcomeParams& params)
    : CaseOutcomeScreen(stack, params,
                        {.isSuccessful = true,
                         .messageAnimation = "success",
                         .sound = sounds::CaseSuccess,
                         .popupDelay = 1200ms,
                         .popup = routes::caseSuccessPopup}) {
    // The easing covers most of the way early: of the 50 units, about 25 are done after 4 of the
    // 40 seconds, and the rest is a slow drift.
    transitionTo(
        character(),
        {.y = character()->y() - 50, .time = 40s, .delay = 1900ms, .easing = easing::outExpo});
}

void ContentCaseSuccess::onMessageEvent(const std::string& name) {
    // The confetti is timed by the message animation, through its event of this name; other events
    // are ignored.
    if (name != "particle") return;
    const std::string confetti = std::string(resourcesFolder) + "Particles/confetti.json";
    effects().put(QVParticleLoader::newEmitter({.filePath = confetti}), centerX(), centerY() - 100);
}

ContentConfig ContentCaseSuccess::nextScreen() const {
    // This screen is gone by the time the history calls back.
    const auto showOff = [&stack = contentStack(), client = outcome().client] {
        stack.pushContentAndStart(routes::beforeAndAfter, {.client = client, .animated = true});
    };
    // The history runs this once it has faded in, so the picture opens on top of it.
    return routes::caseHistory.with({.onStartCallback = showOff});
}

}  // namespace game
