#pragma once

#include "game/model/Case.hpp"
#include "support/ScreenTest.hpp"

namespace support {

/// The whole game, for the test of a workout.
class WorkoutTest : public ScreenTest {
protected:
    /// The client in the first slot, who is drawn and made the current one if need be.
    game::Case& client();

    /// Starts a workout in place of every screen, and waits for the end of its fade-in. On the
    /// first play its how-to is then open.
    void openWorkout(const qv::Route<>& workout);

    /// As `openWorkout`, and closes the how-to if it has opened.
    void startWorkout(const qv::Route<>& workout);

    void closeHowTo();

    /// Waits until the result screen takes touches, and reads the points in its title line.
    int resultPoints();
};

}  // namespace support
