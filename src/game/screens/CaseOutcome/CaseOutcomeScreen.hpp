#pragma once

#include <string>

#include "game/screens/FullScreen.hpp"
#include "game/screens/Routes.hpp"
#include "qvlibrary/audio/SoundInfo.hpp"

namespace qv {
class QVSkeleton;
}

namespace game {

class Character;

/// What the success and the fail screen share: the client's last animation under a banner, then the
/// popup, then the way out. It grants nothing; the case was paid before it opened.
class CaseOutcomeScreen : public FullScreen {
protected:
    struct Script {
        bool isSuccessful;
        const char* messageAnimation;
        const SoundInfo& sound;
        Millis popupDelay;  ///< From the end of the figure's animation.
        Route<CaseOutcomePopupParams> popup;
    };

    CaseOutcomeScreen(QVContentStack& stack, CaseOutcomeParams outcome, const Script& script);

    /// Runs for each event that the banner's animation keys.
    virtual void onMessageEvent(const std::string& /*name*/) {}

    /// Where the screen leads once its popup has closed.
    virtual ContentConfig nextScreen() const = 0;

    const CaseOutcomeParams& outcome() const { return outcome_; }
    const Ref<Character>& character() const { return character_; }

    /// Lies above the dimming and behind everything else.
    Group& effects() const { return *effects_; }

private:
    void addMessage();
    void onStart() override;
    void onStop() override;
    void showPopup();

    CaseOutcomeParams outcome_;
    Script script_;
    Ref<Group> effects_;
    Ref<ExperienceBar> expBar_;
    Ref<Character> character_;
    Ref<QVSkeleton> message_;
};

}  // namespace game
