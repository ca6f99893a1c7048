/*
 * Checks easing curves as plain numbers, with no engine or clock. One table looks equations up by
 * name and samples them at a progress from 0 to 1; the other calls each combined easing with a
 * time, a duration, a start and a change. Both compare with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "qvlibrary/motion/Equations.hpp"
#include "qvlibrary/motion/QVEasing.hpp"

namespace qv {
namespace {

using namespace QVEasing;
using easing::inQuad;
using easing::linear;

TEST(EquationsTest, NamesGiveTheStandardCurves) {
    struct Case {
        const char* name;
        double progress;
        double value;
    };
    // The inExpo row needs an exact 0, as the bare power 2^-10 is about 0.001 and would miss the
    // tolerance. A name that is not known falls back to linear, so "wobbly" returns its progress.
    const Case cases[]{
        {"inQuad", 0.5, 0.25},
        {"outCubic", 0.5, 0.875},
        {"inOutQuart", 0.25, 0.03125},
        {"outBounce", 1.5 / 2.75, 0.75},
        {"outBounce", 2 / 2.75, 1},
        {"outBounce", 2.625 / 2.75, 0.984375},
        {"inBack", 0.5, -0.0876975},
        {"inOutBack", 0.25, -0.0996818},
        {"outElastic", 0.15, 1.353553},
        {"inOutElastic", 0.6125, 1.105112},
        {"inExpo", 0, 0},
        {"wobbly", 0.3, 0.3},
    };
    for (const auto& [name, progress, value] : cases) {
        EXPECT_NEAR(equationOf(easingNamed(name)).at(progress), value, 1e-6) << name;
    }
}

TEST(QVEasingTest, CombinatorsBendTimeAndValue) {
    struct Case {
        const char* name;
        Easing ease;
        std::vector<double> atQuarters;
    };
    // Values run from 10 to 10 + 16 = 26. For "chop" at time 1, progress 0.625 squares to
    // 0.390625, and (0.390625 - 0.25) / 0.75 = 0.1875 of 16 adds 3. The flat chop has equal values
    // at both ends, hence no span to stretch, and holds 0.5, which is 18.
    const Case cases[]{
        {"loop", loopEasing(inQuad), {10, 14, 26, 14, 10}},
        {"phase", phaseEasing(linear, -1), {22, 10, 14, 18, 22}},
        {"phaseFrac", phaseFracEasing(linear, 0.25), {14, 18, 22, 10, 14}},
        {"reverse", reverseEasing(inQuad), {26, 19, 14, 11, 10}},
        {"mirror", mirrorEasing(inQuad), {26, 25, 22, 17, 10}},
        {"zigZag", zigZagEasings(linear, inQuad), {10, 18, 26, 14, 10}},
        {"concat", concatEasingsFrac(linear, inQuad), {10, 18, 26, 14, 26}},
        {"chop", chopEasing(inQuad, 0.5, 1), {10, 13, 50.0 / 3, 21, 26}},
        {"flat chop", chopEasing(continuousLoop, 0.25, 0.75), {18, 18, 18, 18, 18}},
        {"bezier", bezier1D({0, 0, 1, 1}), {10, 12.5, 18, 23.5, 26}},
        {"no controls", bezier1D({}), {10, 10, 10, 10, 10}},
    };
    for (const auto& [name, ease, atQuarters] : cases) {
        for (int time = 0; time <= 4; ++time) {
            EXPECT_NEAR(ease(time, 4, 10, 16), atQuarters[time], 1e-9) << name << " at " << time;
        }
    }
    // The one-dimensional form takes duration, start and change up front, and must agree with the
    // "chop" row at time 3.
    EXPECT_NEAR(chopEasing1D(inQuad, 0.5, 1, 4, 10, 16)(3, 4), 21, 1e-9);
}

}  // namespace
}  // namespace qv
