#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Geometry.hpp"
#include "engine/base/Random.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Seeds the shared generator, by default from the wall clock.
void setRandomSeed(std::optional<std::uint64_t> seed = std::nullopt);

/// The mean of uniform draws: the more of them, the closer to the middle.
double normalRandom(double initial, double final, int count = 25);

/// A point on the ellipse of half-axes `a` and `b` turned by `tilt`, at an angle drawn from
/// `angleStart` up to `angleVar` further. Angles are in radians.
Vec2 drawPointOnElipsis(double a, double b, double angleStart, double angleVar, double tilt);

template <class Value>
struct Weighted {
    double freq = 0;
    Value number;
};

/// One entry's value, drawn by weight; nothing when no weight is above 0.
template <class Value>
std::optional<Value> drawNumberFromDistribution(const std::vector<Weighted<Value>>& entries) {
    double sum = 0;
    for (const auto& entry : entries) {
        sum += entry.freq;
    }
    double target = sum * require<Random>().uniform();
    for (const auto& entry : entries) {
        if (entry.freq > 0 && entry.freq >= target) return entry.number;
        target -= entry.freq;
    }
    return std::nullopt;
}

}  // namespace qv
