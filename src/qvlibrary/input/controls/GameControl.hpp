#pragma once

#include <optional>

#include "engine/base/Geometry.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// An input that keeps a position in content units and announces each new one on the shared bus,
/// so that a game can be steered by any of them. It does not listen until it is activated.
class GameControl {
public:
    GameControl(const GameControl&) = delete;
    GameControl& operator=(const GameControl&) = delete;
    virtual ~GameControl() = default;

    /// Puts the position back to what it was at first.
    virtual void initialize() = 0;

    /// Takes the present input as neutral.
    virtual void calibrate() = 0;

    virtual void activate() = 0;
    virtual void deactivate() = 0;

    /// Absent while the control has none to give.
    const std::optional<Vec2>& position() const { return position_; }

protected:
    GameControl() = default;

    std::optional<Vec2> position_;
};

}  // namespace qv
