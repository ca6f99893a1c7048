#pragma once

#include "engine/display/Shapes.hpp"
#include "game/config/Prelude.hpp"
#include "game/model/Stats.hpp"
#include "qvlibrary/widgets/bars/QVLoadingBar.hpp"

namespace game {

/// A track from 0 to 100 near the top of the screen, with a marker and a green zone on it.
class PaceBar : public Group {
public:
    /// The zone is `zoneHeight` times as high as the bar, and cut to its slot.
    PaceBar(const SpriteSheet& sheet, double zoneHeight);

    double value() const { return bar_->value(); }

    /// Kept within the track.
    void setValue(double value);

    /// It is moved by its x and its x scale.
    Rect& greenArea() const { return *greenArea_; }

    /// The zone's edges as values, to two decimals. At first they lie beyond both ends.
    Interval zone() const;

private:
    Ref<QVLoadingBar> bar_;
    Ref<Rect> greenArea_;
    double xMin_ = 0;  ///< The track's ends on the screen.
    double xMax_ = 0;
};

}  // namespace game
