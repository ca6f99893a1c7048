#pragma once

#include <vector>

#include "bake/rig/Description.hpp"

namespace bake {

/// A value that a curve passes, and how fast it changes there, per second.
struct Knot {
    double time = 0;
    double value = 0;
    double slope = 0;
};

/// Sets the slopes so that the curve flows through its knots and never overshoots one. It eases in
/// and out, unless it loops: then the last knot is the first once more.
std::vector<Knot> smoothed(std::vector<Knot> knots, bool loops);

struct Wave {
    double mean = 0;
    double swing = 0;
    double phase = 0;  ///< In cycles.
    double cycles = 1;
};

/// A sine wave that lasts `length` seconds.
std::vector<Knot> knotsOf(const Wave& wave, double length);

enum class Joining { curved, straight };

/// The curve, times `gain`, as a skeleton file holds it.
Description writeCurve(const std::vector<Knot>& knots, double gain, Joining joining);

}  // namespace bake
