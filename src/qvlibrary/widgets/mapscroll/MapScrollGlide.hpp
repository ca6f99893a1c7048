#pragma once

#include "engine/base/Connection.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/time/Duration.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The glide after a flick. All map scrolls share this one, so only one of them glides at a time.
class MapScrollGlide {
public:
    /// Moves the map, and answers whether it is still there.
    using Move = std::function<bool(Vec2 displacement)>;

    /// The speed is in content units a millisecond.
    void start(Vec2 speed, Move move);

    void stop() { frames_.disconnect(); }

private:
    void step(Millis time);

    Vec2 speed_;
    Move move_;
    std::optional<Millis> lastTime_;
    Connection frames_;
};

}  // namespace qv
