#pragma once

#include <cmath>
#include <numbers>

#include "bake/sound/Samples.hpp"

namespace bake::sound {

/// A two-pole filter that can be retuned while it runs.
class Biquad {
public:
    /// Coefficients, divided by a0.
    struct Tuning {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    };

    static Tuning bandPass(double hertz, double q) {
        const double alpha = std::sin(angle(hertz)) / (2 * q);
        const double a0 = 1 + alpha;
        return {alpha / a0, 0, -alpha / a0, -2 * std::cos(angle(hertz)) / a0, (1 - alpha) / a0};
    }

    /// Rings at a frequency and passes what lies below it unchanged, as a throat does.
    static Tuning resonance(double hertz, double bandwidth) {
        const double radius = std::exp(-angle(bandwidth) / 2);
        const double a1 = -2 * radius * std::cos(angle(hertz));
        const double a2 = radius * radius;
        return {1 + a1 + a2, 0, 0, a1, a2};
    }

    double operator()(double in, const Tuning& t) {
        const double out = t.b0 * in + t.b1 * in1_ + t.b2 * in2_ - t.a1 * out1_ - t.a2 * out2_;
        in2_ = in1_;
        in1_ = in;
        out2_ = out1_;
        // Silence would otherwise decay into denormal numbers, which are very slow.
        out1_ = out + 1e-20;
        return out;
    }

private:
    static double angle(double hertz) { return 2 * std::numbers::pi * hertz / kSampleRate; }

    double in1_ = 0, in2_ = 0, out1_ = 0, out2_ = 0;
};

}  // namespace bake::sound
