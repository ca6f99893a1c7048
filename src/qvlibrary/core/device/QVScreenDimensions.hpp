#pragma once

#include "engine/base/Geometry.hpp"
#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/Signal.hpp"

namespace qv {

/// Posted after the values below have followed a resize.
inline const Signal<> kQVScreenDimensionsChanged{"QVScreenDimensionsChanged"};

/// Keeps the visible area, which layouts use in place of the content area, and keeps Android in
/// immersive mode when the build asks for that.
class QVScreenDimensions {
public:
    QVScreenDimensions();

    const Bounds& visible() const { return visible_; }
    Vec2 center() const { return center_; }
    Vec2 fixedZero() const { return fixedZero_; }

    /// Takes that much off the right and the bottom of the visible area, and sends "resize".
    void setInset(Size inset);

private:
    void measure();

    Bounds visible_;
    Vec2 center_;
    Vec2 fixedZero_;
    Size inset_;
    Connections listeners_;
};

// The centre of the content area.
double centerX();
double centerY();

// The visible screen in content units, letterbox margins included: its corner is zero or negative.
double screenX();
double screenY();
double screenWidth();
double screenHeight();
double screenLeft();
double screenRight();
double screenTop();
double screenBottom();

// The corner of a centred frame of 320 by 480, or of 480 by 320 on a landscape screen.
double screenFixedXZero();
double screenFixedYZero();

}  // namespace qv
