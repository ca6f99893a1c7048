#pragma once

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"
#include "game/minigames/frame/Side.hpp"

namespace game {

/// For a workout in which the two halves are tapped in turn: it knows whose turn it is, and shows
/// it. The right half begins.
class TapHint : public Group {
public:
    TapHint();

    /// Whether a tap on that side counts, in which case the turn passes to the other.
    bool accept(Side side);

private:
    void showOn(Side side);

    Side next_ = Side::right;
};

}  // namespace game
