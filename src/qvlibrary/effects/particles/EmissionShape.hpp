#pragma once

#include <vector>

#include "engine/display/Group.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// A chain of lines inside an emitter, along which its particles are born.
class EmissionShape : public Group {
public:
    struct Segment {
        double length = 0;
        double angle = 0;  ///< Clockwise from the emitter's x axis.
    };

    struct Params {
        std::vector<Segment> lines;
        bool useEmitterRotation = false;  ///< Else particles leave a line at a right angle.
        bool cornersOnly = false;
        bool visible = false;
    };

    struct Outlet {
        Vec2 point;
        double direction = 0;
    };

    explicit EmissionShape(Params params);

    /// A random one, in the emitter's own coordinates.
    Outlet pickOutlet() const;

private:
    Params params_;
    std::vector<Vec2> corners_{Vec2{}};
};

}  // namespace qv
