#pragma once

#include <string_view>

#include "engine/time/Easing.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The curve called "linear", "inQuad", "inOutBounce" and so on; linear for any other text.
easing::Curve easingNamed(std::string_view name);

/// The curve that retraces this one on the way back of a bounce loop.
easing::Curve bounceCounterpart(easing::Curve curve);

/// The equation that the own tween engine runs for a curve. It is the curve itself, except that
/// "inOutBack" overshoots further and "inOutElastic" swings more slowly.
easing::Curve equationOf(easing::Curve curve);

}  // namespace qv
