#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Shapes.hpp"
#include "game/config/Prelude.hpp"

namespace game {

/// The bands across the screen in which the weight is to be let go: a green one between two yellow,
/// and below them an invisible strip where a release is judged and lost.
class LiftBands : public Group {
public:
    enum class Verdict { tooEarly, missed, good, perfect };

    LiftBands();

    /// Judges a release with the weight at that y. An edge belongs to the band above it.
    Verdict checkPosition(double y) const;

    /// Narrows all three, as far as they go.
    void updatePositions();

private:
    double goodSize() const;
    void updateRects();

    double centerPosition_;
    double badBottomTreshold_;  ///< A release below it is not judged.
    double perfectSize_ = 12;
};

}  // namespace game
