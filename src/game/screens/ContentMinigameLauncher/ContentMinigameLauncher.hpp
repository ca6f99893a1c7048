#pragma once

#include <optional>

#include "game/model/WorkoutMemory.hpp"
#include "game/screens/Routes.hpp"
#include "game/ui/Popup.hpp"

namespace qv {
class QVStateButton;
class StateImage;
}  // namespace qv

namespace game {

/// The "Exercise List": the nine workouts, in a column for each stat. Choosing one spends a point
/// of the client's energy, and the screen beneath then opens it.
class ContentMinigameLauncher : public Popup {
public:
    ContentMinigameLauncher(QVContentStack& stack, const MinigameLauncherParams& params);

private:
    void addHeaderRow();
    void borrowEnergyWidgets();
    void addGrid(int level);
    void addWorkoutButton(Workout workout, Vec2 place);
    void createLockedButton(Vec2 place);

    void onOpening() override;
    void onOpened() override;
    void onClosed() override;
    void closeButtonEvent() override;
    void deadlineEventListener();
    void updateIcons();

    void minigameButtonEvent(Route<> workout, QVStateButton& button);
    void offerEnergy();
    void startWorkout(Route<> workout, QVStateButton& button);
    void showEnergyAnimation(Vec2 target);

    MinigameLauncherParams params_;
    Ref<Case> client_;
    WorkoutMemory memory_;
    Ref<QVTrialsManager> trialsManager_;
    PerStat<Ref<StateImage>> goalIcons_;

    /// Once there is one, no tap, key or deadline comes between the player and the workout.
    std::optional<Route<>> startedWorkout_;
};

}  // namespace game
