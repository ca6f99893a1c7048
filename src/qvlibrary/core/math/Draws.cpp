/*
 * Seeds the shared generator and takes its draws from it, so one seed and the same order of calls
 * repeat the same results.
 */
#include "qvlibrary/core/math/Draws.hpp"

#include <string>

#include "engine/time/Clocks.hpp"
#include "qvlibrary/core/math/Shapes.hpp"

namespace qv {
namespace {

/// The clock's digits backwards, so that those that change fastest weigh most.
std::uint64_t seedFromClock() {
    std::string digits = std::to_string(static_cast<std::uint64_t>(Millis(wallTime()).count()));
    std::ranges::reverse(digits);
    // A clock at 1700000012345 ms gives the seed 5432100000.
    return std::stoull(digits.substr(0, 10));
}

}  // namespace

void setRandomSeed(std::optional<std::uint64_t> seed) {
    constexpr int kDroppedDraws = 5;
    auto& random = require<Random>();
    random.seed(seed ? *seed : seedFromClock());
    for (int i = 0; i < kDroppedDraws; ++i) {
        random.uniform();
    }
}

// `count` must be at least 1, as 0 would divide zero by zero. Draws of 0.2 and 0.6 between 10 and
// 20 give 14.
double normalRandom(double initial, double final, int count) {
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += require<Random>().uniform();
    }
    return initial + (final - initial) * sum / count;
}

// The angle is drawn before the tilt is applied, so it counts from the ellipse's own axis `a`.
Vec2 drawPointOnElipsis(double a, double b, double angleStart, double angleVar, double tilt) {
    const double angle = require<Random>().uniform(angleStart, angleStart + angleVar);
    return rotateVector({a * std::cos(angle), b * std::sin(angle)}, tilt);
}

}  // namespace qv
