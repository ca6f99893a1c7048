#pragma once

#include <string>

#include "engine/storage/SaveWriter.hpp"
#include "game/model/Unlocks.hpp"
#include "support/PlayTest.hpp"
#include "support/players/WorkoutPlayer.hpp"

namespace support {

/// The steps of the game's main road, taken by touches alone. Each starts where another ends:
///
///     openClient();
///     train<Runner>(Workout::run);
///     if (caseHasEnded()) leaveSuccess();
class TrainerTest : public PlayTest {
protected:
    /// Waits until the home screen takes touches, and puts off a request for feedback.
    void reachHome();

    /// From the home screen to the screen of the client in the middle slot, with any briefing and
    /// coach marks put away, or to the outcome if the case ends there.
    void openClient();

    /// Waits for the client screen and puts away what it shows by itself. Ends as `openClient`.
    void dismissBriefings();

    /// From the client screen into a workout, through the list and the news of the favourite.
    void pickWorkout(game::Workout workout);

    /// From a workout's result back to the client. Ends as `openClient`.
    void leaveResult();

    /// A whole workout, from the client screen. Ends as `openClient`, with what it saved on the
    /// disk, so that the data folder holds still until the next step.
    template <class Player>
    void train(game::Workout workout, Skill skill = Skill::good) {
        pickWorkout(workout);
        Player(driver(), skill).play();
        leaveResult();
        engine::require<engine::Files>().writer().finish();
    }

    /// Lets a full-screen ad go by, if one is up.
    void closeAd();

    /// Whether the success or the fail screen is up.
    bool caseHasEnded();

    /// From the success screen, through any new level and medal, to the history with the client's
    /// before-and-after picture open.
    void leaveSuccess();

    /// From the fail screen, through any new level and medal, to the home screen.
    void leaveFailure();

    /// From the history to the home screen, closing a before-and-after picture first.
    void leaveHistory();

private:
    void closeOutcomePopup(const std::string& popup, const std::string& button);
};

}  // namespace support
