/*
 * Works out easing curves: `Curve::at` builds four forms from a single rising shape, by mirroring
 * it or by joining two half-size copies, so each shape below is written for the `in` form alone.
 */
#include "engine/time/Easing.hpp"

#include <cmath>
#include <numbers>

namespace engine::easing {

double Curve::at(double progress) const {
    // The shape turned half round: `quad` at 0.5 gives 0.25, and reversed 0.75.
    const auto reversed = [this](double part) { return 1 - shape(1 - part); };
    const double twice = 2 * progress;
    switch (form) {
        case Form::in: return shape(progress);
        case Form::out: return reversed(progress);
        // Each half runs the shape over its full span. For `quad` at 0.75, `twice` is 1.5, the
        // reversed part at 0.5 is 0.75, and (1 + 0.75) / 2 gives 0.875.
        case Form::inOut: return (twice < 1 ? shape(twice) : 1 + reversed(twice - 1)) / 2;
        case Form::outIn: return (twice < 1 ? reversed(twice) : 1 + shape(twice - 1)) / 2;
    }
    return progress;
}

namespace shapes {

using std::numbers::pi;

double linear(double progress) {
    return progress;
}

double sine(double progress) {
    return 1 - std::cos(progress * pi / 2);
}

double quad(double progress) {
    return progress * progress;
}

double cubic(double progress) {
    return std::pow(progress, 3);
}

double quart(double progress) {
    return std::pow(progress, 4);
}

double quint(double progress) {
    return std::pow(progress, 5);
}

double expo(double progress) {
    // The power alone would start at 2^-10, about 0.001, so 0 is forced.
    return progress <= 0 ? 0 : std::exp2(10 * (progress - 1));
}

double circ(double progress) {
    // `fmax` keeps the root real when progress passes 1 slightly.
    return 1 - std::sqrt(std::fmax(0, 1 - progress * progress));
}

double back(double progress) {
    constexpr double kOvershoot = 1.70158;
    return progress * progress * ((kOvershoot + 1) * progress - kOvershoot);
}

double elastic(double progress) {
    constexpr double kPeriod = 0.3;
    return expo(progress) * std::cos((progress - 1) * 2 * pi / kPeriod);
}

double bounce(double progress) {
    // Four parabolas, each a quarter as high as the one after it.
    const double fall = (1 - progress) * 2.75;
    // Half way, `fall` is 1.375, so the second arc gives 0.25 - 0.015625 = 0.234375.
    if (fall < 1) return 1 - quad(fall);
    if (fall < 2) return 0.25 - quad(fall - 1.5);
    if (fall < 2.5) return 0.0625 - quad(fall - 2.25);
    return 0.015625 - quad(fall - 2.625);
}

double thereAndBack(double progress) {
    return 1 - std::abs(2 * progress - 1);
}

}  // namespace shapes
}  // namespace engine::easing
