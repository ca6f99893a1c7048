/*
 * Turns values over time into the curves of a skeleton file. Knots made from keys get their slopes
 * from smoothed(), while knotsOf() works them out for a wave; writeCurve() then needs no more than
 * the knots. Their times must rise strictly, because slopes are divided by the time between two
 * knots.
 */
#include "bake/rig/Curves.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

double slopeBetween(const Knot& from, const Knot& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean, which is never steep enough to overshoot; flat at a turning point.
double joinedSlope(double before, double after) {
    // Slopes of 2 and 6 join as 3. Opposite signs are caught first, which also keeps the sum from
    // being 0.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace

std::vector<Knot> smoothed(std::vector<Knot> knots, bool loops) {
    for (std::size_t i = 1; i + 1 < knots.size(); ++i) {
        knots[i].slope =
            joinedSlope(slopeBetween(knots[i - 1], knots[i]), slopeBetween(knots[i], knots[i + 1]));
    }
    // First and last knot are the same moment of the loop, so they share one slope and the seam
    // does not show.
    if (loops && knots.size() > 2) {
        knots.front().slope = knots.back().slope = joinedSlope(
            slopeBetween(knots[knots.size() - 2], knots.back()), slopeBetween(knots[0], knots[1]));
    }
    return knots;
}

std::vector<Knot> knotsOf(const Wave& wave, double length) {
    constexpr double kTurn = 2 * std::numbers::pi;
    // Each cycle gets six steps, and 1.5 cycles get 9 steps with 10 knots. The cycles must be
    // above 0, as the steps are a divisor.
    const int steps = static_cast<int>(std::ceil(wave.cycles * 6));
    std::vector<Knot> knots;
    for (int i = 0; i <= steps; ++i) {
        const double angle = kTurn * (wave.phase + wave.cycles * i / steps);
        knots.push_back({length * i / steps, wave.mean + wave.swing * std::sin(angle),
                         wave.swing * std::cos(angle) * kTurn * wave.cycles / length});
    }
    return knots;
}

Description writeCurve(const std::vector<Knot>& knots, double gain, Joining joining) {
    const auto isStill = [&](const Knot& knot) {
        return knot.value == knots.front().value && knot.slope == 0;
    };
    // A curve that never moves is written as a plain number instead of a list. There must be at
    // least one knot.
    if (std::ranges::all_of(knots, isStill)) return rounded(knots.front().value * gain);

    Description keys = Description::array();
    for (std::size_t i = 0; i < knots.size(); ++i) {
        const Knot& knot = knots[i];
        Description key{rounded(knot.time), rounded(knot.value * gain)};
        if (joining == Joining::curved && i + 1 < knots.size()) {
            const Knot& next = knots[i + 1];
            // The inner values of a cubic Bézier curve lie a third of the time from its ends. From
            // 0 with slope 2 to 6 with slope 0 in 3 seconds, they are 2 and 6.
            const double third = (next.time - knot.time) / 3;
            key.push_back(rounded((knot.value + knot.slope * third) * gain));
            key.push_back(rounded((next.value - next.slope * third) * gain));
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

}  // namespace bake
