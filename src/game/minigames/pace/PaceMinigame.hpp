#pragma once

#include "game/minigames/frame/ContentMinigame.hpp"
#include "game/minigames/pace/PaceBar.hpp"
#include "game/minigames/pace/ZoneScript.hpp"

namespace game {

/// The play of running and cycling. A bar drains all the time, and the player's strokes push it up.
/// Once it has reached 30 the green zone follows its script, every stroke scores, and the workout
/// ends when the bar leaves the zone.
class PaceMinigame : public ContentMinigame {
protected:
    struct Rules {
        double barDiscount = 0;  ///< What a tick drains.
        ZoneScript greenAreaTransitions;
    };

    PaceMinigame(QVContentStack& stack, Workout workout, Options options, Rules rules);

    /// For the constructor, once the scene beneath the bar is there.
    void addBar(const SpriteSheet& sheet, double zoneHeight);

    /// Ticks once a frame from now on.
    void startAutoUpdate();

    /// One tick: drains the bar, checks it, and shows the pace.
    void updateBar();

    /// Makes the scene as fast as the bar, whose value may be a little below 0 here.
    virtual void showPace(double value) = 0;

    double barValue() const { return bar_->value(); }

    /// Counts a stroke, if the zone has started.
    void scoreStroke();

    /// Sets the bar, and starts the zone or ends the workout as the value calls for.
    void moveBarTo(double value);

private:
    void checkValue();
    void startGreenAreaMovements(std::size_t step = 0);

    Rules rules_;
    Ref<PaceBar> bar_;
    bool didInitialVerification_ = false;
};

}  // namespace game
