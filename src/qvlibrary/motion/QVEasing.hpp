#pragma once

#include <vector>

#include "engine/time/Easing.hpp"
#include "qvlibrary/core/Prelude.hpp"

/// Makes new easings out of existing ones.
namespace qv::QVEasing {

/// In straight lines to the target at half time, and back.
using easing::continuousLoop;

/// Stays at the start value.
double constantFrom(double time, double duration, double start, double change);

Easing constant(double value);

/// Follows the Bézier curve of the control values, where 0 is the start and 1 the target.
Easing bezier1D(const std::vector<double>& controls);

/// Forwards at double speed, then backwards.
Easing loopEasing(Easing ease);

/// Begins `phase` into the run, in units of time, and wraps round.
Easing phaseEasing(Easing ease, double phase);

/// As `phaseEasing`, with the phase as a fraction of the duration.
Easing phaseFracEasing(Easing ease, double phaseFrac);

/// Runs time backwards.
Easing reverseEasing(Easing ease);

/// The same shape, from the target to the start.
Easing mirrorEasing(Easing ease);

/// The piece between two fractions of the run, stretched over the whole time and the whole change.
Easing chopEasing(Easing ease, double startFrac, double endFrac);

/// As `chopEasing`, worked out once for one duration, start and change.
std::function<double(double time, double duration)> chopEasing1D(Easing ease, double startFrac,
                                                                 double endFrac, double duration,
                                                                 double start, double change);

/// The first forwards, then the second backwards.
Easing zigZagEasings(Easing first, Easing second);

/// The first over that fraction of the time, then the second; each makes the whole change.
Easing concatEasingsFrac(Easing first, Easing second, double fraction = 0.5);

}  // namespace qv::QVEasing
