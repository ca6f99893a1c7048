#pragma once

#include "game/model/Stats.hpp"
#include "game/screens/FullScreen.hpp"
#include "qvlibrary/audio/SoundInfo.hpp"

namespace qv {
class QVTrialsManager;
}

namespace game {

class Case;
class Character;
class ClientInfo;
class EnergyMeter;

/// The hub of the game: it shows the current client, leads to the workouts, diets and gadgets, and
/// ends the case when the goal is met or the time is up.
class ContentClientManager : public FullScreen {
public:
    explicit ContentClientManager(QVContentStack& stack);

private:
    void addClient();
    void addActions();

    /// Wraps what a control does. A finger can be lifted from it after the screen was locked.
    Action control(const SoundInfo& sound, Action action);

    void onStart() override;
    void onStop() override;
    void onDeactivate() override;
    void creditButtonEvent() override;
    void backButtonEvent();
    void bannerHolderCallback();
    void animateMinigamesButton();

    void reveal(const Stats& previousStatus);
    void showBriefing();
    void showDietBriefing(const Stats& previousStatus);
    void showTutorial();
    void showEnergyPopup();
    void minigamesButtonEvent();

    /// False once the screen is leaving, the case has ended, or a workout has been paid for.
    bool inCharge() const;

    /// Lets the case end from now on, and at once if that is due.
    void allowCaseEnd();
    void deadlineEventListener(bool isSuccessful);

    Ref<Case> client_;
    Ref<QVTrialsManager> trialsManager_;
    Ref<ClientInfo> clientInfo_;
    Ref<Character> character_;
    Ref<EnergyMeter> energyMeter_;
    Ref<Group> buttonsGroup_;
    Ref<WidgetButton> minigamesButton_;
    Connection backHandler_;

    /// Off until the reveal, and while the player reads a briefing or buys energy.
    bool deadlineEventListenerActive_ = false;
    bool workoutIsPaid_ = false;
};

}  // namespace game
