#pragma once

#include "engine/display/Shapes.hpp"
#include "game/config/Prelude.hpp"
#include "qvlibrary/core/TransitionControls.hpp"

namespace game {

/// The green band across the middle of the screen, in which the hoop has to stay.
class HoopBand : public Rect {
public:
    HoopBand();

    /// Its edges count as inside.
    bool holds(double y) const;

    /// Shrinks and moves by turns, on the screen's tweens. It stops shrinking after the third time,
    /// and every other move is back to the middle.
    void makeHarder(TransitionControls& tweens);

private:
    int ticks_ = 0;
    int shrinks_ = 0;
    double offset_ = 0;  ///< From the middle, once its move has ended.
};

}  // namespace game
